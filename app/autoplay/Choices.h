#pragma once
// The autoplayer's own seeded source for its choices (which item next, which free slot), apart
// from the game's random source so that playing never changes what the game draws. The same
// seed gives the same run.

#include <cstdint>
#include <random>

namespace game::autoplay {

class Choices {
public:
    explicit Choices(uint32_t seed) : generator_(seed) {}

    /// A whole number in [0, count); 0 when count is 0 or less.
    [[nodiscard]] int Index(int count) {
        if (count <= 0) return 0;
        // The modulo, not a standard distribution, so every library deals the same numbers.
        return static_cast<int>(generator_() % static_cast<uint32_t>(count));
    }

private:
    std::mt19937 generator_;
};

}  // namespace game::autoplay
