#pragma once
// Plays the game as a person would: each frame, when the finger is free, it answers the popup on
// top, or plays the home screen (the star chest, the next level's cell), or finds the strategy
// for the running room and, when nothing covers the room, lets it queue the next touches (a
// finger the strategy holds on purpose lets go when a popup covers the room). In a seeded few
// rooms it stops touching once the clock runs, lets it run out and takes the save-me, as a player
// who dawdles would.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/autoplay/Choices.h"
#include "app/autoplay/HomeScreenPlayer.h"
#include "app/autoplay/PopupPlayer.h"
#include "app/autoplay/RoomStrategy.h"
#include "engine/object/Ref.h"

namespace game::autoplay {

class Autoplayer {
public:
    /// With the strategies of the registration list (Strategies.cpp) unless given others.
    explicit Autoplayer(uint32_t seed);
    Autoplayer(uint32_t seed, std::vector<std::unique_ptr<RoomStrategy>> strategies);

    /// One decision; call before each frame is stepped.
    void Frame();
    /// The strategy playing the running room; null when none plays it.
    [[nodiscard]] const RoomStrategy* Current() const { return current_; }
    /// Whether the running room was chosen to be left alone until its clock runs out, and its
    /// clock has not run out yet.
    [[nodiscard]] bool WaitsOutTheClock() const { return waitsOutClock_; }

    /// One room in this many (drawn as the room starts) is left to time out.
    static constexpr int kTimeOutOdds = 10;
    /// The seed of the stream the mistakes are drawn from, in a run of `seed`.
    static constexpr uint32_t MistakeSeed(uint32_t seed) { return seed ^ 0x9e3779b9u; }

private:
    std::vector<std::unique_ptr<RoomStrategy>> strategies_;
    PopupPlayer popups_;
    HomeScreenPlayer home_;
    Choices choices_;
    /// Seeded apart from `choices_`: which rooms wait out their clock, which drops go wrong.
    Choices mistakes_;
    engine::Ref<LevelRoomBase> room_;
    RoomStrategy* current_ = nullptr;
    bool waitsOutClock_ = false;
};

/// Every strategy the game has, in the order they are asked: later frameworks add theirs here.
[[nodiscard]] std::vector<std::unique_ptr<RoomStrategy>> MakeStrategies();

}  // namespace game::autoplay
