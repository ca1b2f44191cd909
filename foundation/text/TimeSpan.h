#pragma once
// A length of time split into days, hours (0 to 23), minutes (0 to 59) and seconds (0 to 59).

#include <cstdint>

namespace game {

struct TimeSpan {
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;

    /// A negative length gives negative components.
    [[nodiscard]] static constexpr TimeSpan FromSeconds(int64_t total) {
        const bool negative = total < 0;
        const int64_t t = negative ? -total : total;
        const int32_t sign = negative ? -1 : 1;
        return {sign * static_cast<int32_t>(t / 86400), sign * static_cast<int32_t>(t / 3600 % 24),
                sign * static_cast<int32_t>(t / 60 % 60), sign * static_cast<int32_t>(t % 60)};
    }
};

}  // namespace game
