#pragma once
// The test room: each waiting object is placed by a tap on it.

#include "app/autoplay/RoomStrategy.h"

namespace game::autoplay {

class TestRoomStrategy : public RoomStrategy {
public:
    [[nodiscard]] const char* Name() const override { return "test room"; }
    [[nodiscard]] bool Plays(const LevelRoomBase& room) const override;
    void Next(PlayContext& context) override;
    /// The room is outside the chapter and its tests run their own clocks.
    [[nodiscard]] bool MayWaitOutTheClock() const override { return false; }
};

}  // namespace game::autoplay
