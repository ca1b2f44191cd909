/*
 * Keeps a small state machine per ad unit, moved on by delayed callbacks: Load takes a unit to
 * Loading and then Ready or Idle, Show takes a Ready one to Showing and back to Idle. Each
 * callback finds its unit again by name and generation, so one that outlives a Drop does nothing.
 */
#include "platform/ads/LocalAdInventory.h"

#include "platform/core/RunLater.h"

namespace platform {

LocalAdInventory::LocalAdInventory(uint32_t seed) {
    // The game's random state is put back after seeding, so creating an inventory does not disturb
    // the game's sequence.
    const engine::Random::State game = engine::Random::GetState();
    engine::Random::InitState(seed);
    stream_ = engine::Random::GetState();
    engine::Random::SetState(game);
}

LocalAdInventory::~LocalAdInventory() { lifetime_.Cancel(); }

LocalAdInventory::UnitState LocalAdInventory::StateOf(const std::string& unit) const {
    const auto it = units_.find(unit);
    return it == units_.end() ? UnitState::Idle : it->second.state;
}

bool LocalAdInventory::Load(const std::string& unit, double seconds, double fillRate,
                            std::function<void(bool filled)> done) {
    Unit& entry = units_[unit];
    // A Ready unit may be fetched again, and is not ready until the new fetch fills.
    if (entry.state == UnitState::Loading || entry.state == UnitState::Showing) return false;
    entry.state = UnitState::Loading;
    // Say a unit is dropped during fetch 1 and loaded again as fetch 2: the first callback asks
    // for generation 1, finds 2 and gives up.
    entry.generation = nextGeneration_++;
    After(seconds, [this, unit, generation = entry.generation, fillRate, done = std::move(done)] {
        Unit* current = Find(unit, generation);
        if (!current) return;
        const bool filled = DrawFill(fillRate);
        current->state = filled ? UnitState::Ready : UnitState::Idle;
        done(filled);
    });
    return true;
}

bool LocalAdInventory::Show(const std::string& unit, double seconds, std::function<void()> opened,
                            std::function<void()> closed) {
    const auto it = units_.find(unit);
    if (it == units_.end() || it->second.state != UnitState::Ready || showing_) return false;
    it->second.state = UnitState::Showing;
    const uint64_t generation = it->second.generation;
    // Points at the map's own key, which stays put when the map grows; Drop clears the pointer
    // before erasing the entry.
    showing_ = &it->first;
    After(0, [this, unit, generation, seconds, opened = std::move(opened), closed = std::move(closed)] {
        if (!Find(unit, generation)) return;
        opened();
        After(seconds, [this, unit, generation, closed] {
            Unit* current = Find(unit, generation);
            if (!current) return;
            // The unit is idle and the screen free before closed runs, so that callback can
            // already load or show again.
            current->state = UnitState::Idle;
            showing_ = nullptr;
            closed();
        });
    });
    return true;
}

void LocalAdInventory::Drop(const std::string& unit) {
    const auto it = units_.find(unit);
    if (it == units_.end()) return;
    if (showing_ == &it->first) showing_ = nullptr;
    units_.erase(it);
}

void LocalAdInventory::After(double seconds, std::function<void()> action) {
    RunLater(seconds, std::move(action), lifetime_.Token());
}

bool LocalAdInventory::DrawFill(double fillRate) {
    // Rates at or beyond the ends are certain and take no draw, leaving the stream where it was.
    if (fillRate >= 1) return true;
    if (fillRate <= 0) return false;
    const engine::Random::State game = engine::Random::GetState();
    engine::Random::SetState(stream_);
    const float draw = engine::Random::value();
    stream_ = engine::Random::GetState();
    engine::Random::SetState(game);
    return draw < fillRate;
}

LocalAdInventory::Unit* LocalAdInventory::Find(const std::string& unit, uint64_t generation) {
    const auto it = units_.find(unit);
    return it != units_.end() && it->second.generation == generation ? &it->second : nullptr;
}

}  // namespace platform
