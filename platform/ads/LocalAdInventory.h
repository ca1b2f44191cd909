#pragma once
// The ads the local networks hand out: a unit fetches for a while and then fills or not (drawn
// from the inventory's own seeded stream, so the game's random sequence is left alone), and a
// full-screen ad stays up for a while. Every time is unscaled: the game's time scale, which it
// sets to 0 under full-screen ads, does not hold the networks up.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/math/Random.h"
#include "engine/task/Cancellation.h"

namespace platform {

class LocalAdInventory {
public:
    enum class UnitState : uint8_t { Idle, Loading, Ready, Showing };

    explicit LocalAdInventory(uint32_t seed);
    ~LocalAdInventory();
    LocalAdInventory(const LocalAdInventory&) = delete;
    LocalAdInventory& operator=(const LocalAdInventory&) = delete;

    [[nodiscard]] UnitState StateOf(const std::string& unit) const;

    /// Starts a fetch unless the unit is loading or showing (then false). `done(filled)` runs on
    /// the main loop after `seconds`; `fillRate` in [0, 1].
    bool Load(const std::string& unit, double seconds, double fillRate, std::function<void(bool filled)> done);

    /// A ready unit goes on screen: `opened` runs in the next frame and `closed` `seconds`
    /// later, when the unit is idle again. False when it is not ready or another ad is up.
    bool Show(const std::string& unit, double seconds, std::function<void()> opened, std::function<void()> closed);
    [[nodiscard]] bool IsAnyShowing() const { return showing_ != nullptr; }

    /// Forgets the unit; what it was waiting for never arrives.
    void Drop(const std::string& unit);

    /// Runs `action` on the main loop after `seconds` of unscaled time, unless the inventory is
    /// destroyed first.
    void After(double seconds, std::function<void()> action);

private:
    struct Unit {
        UnitState state = UnitState::Idle;
        uint64_t generation = 0;
    };
    bool DrawFill(double fillRate);
    Unit* Find(const std::string& unit, uint64_t generation);

    std::unordered_map<std::string, Unit> units_;
    const std::string* showing_ = nullptr;  // key of the unit on screen
    uint64_t nextGeneration_ = 1;
    engine::Random::State stream_;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace platform
