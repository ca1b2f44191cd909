#pragma once
// Kestrum 3D rooms: taps the closed book wall when the room waits for it, taps the item box
// when no popped item waits, and drags each popped item so that the drop ray from it (along the
// camera's view) meets its slot before any wall. When a wall or the screen's edge keeps a slot
// out of reach, it swipes the camera round to the nearest angle from which the slot can be hit.

#include <optional>

#include "app/autoplay/RoomStrategy.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

namespace game::kestrum {
class DraggableItem;
class DraggableSlot;
class KestrumLevelBase;
}  // namespace game::kestrum

namespace game::autoplay {

class KestrumStrategy : public RoomStrategy {
public:
    [[nodiscard]] const char* Name() const override { return "kestrum"; }
    [[nodiscard]] bool Plays(const LevelRoomBase& room) const override;
    void Begin(LevelRoomBase& room) override;
    void Next(PlayContext& context) override;
    [[nodiscard]] bool HoldsFinger() const override { return held_.has_value(); }

    /// Frames the finger holds still on its aim before letting go, so the item has caught up.
    static constexpr int kSettleFrames = 12;
    /// Frames a drag may take before the strategy lets go and tries again.
    static constexpr int kMaxHoldFrames = 90;
    /// Degrees of camera yaw between the angles tried for a hidden slot.
    static constexpr float kYawStep = 3;

private:
    struct Held {
        engine::Ref<kestrum::DraggableItem> item;
        engine::Ref<kestrum::DraggableSlot> slot;
        engine::Vector2 finger;
        int frames = 0;
        int still = 0;
    };

    bool TapBookWall(PlayContext& context, kestrum::KestrumLevelBase& room);
    bool TapBox(PlayContext& context, kestrum::KestrumLevelBase& room);
    /// Presses on a popped item whose slot can be hit from here, or turns the camera towards
    /// one; false when no popped item can be placed now.
    bool StartDrag(PlayContext& context, kestrum::KestrumLevelBase& room);
    void Carry(PlayContext& context, kestrum::KestrumLevelBase& room);
    /// Swipes towards `yaw` or waits for the camera to follow; false when it is there already.
    bool TurnTowards(PlayContext& context, kestrum::KestrumLevelBase& room, float yaw);

    std::optional<Held> held_;
    int waitFrames_ = 0;
};

}  // namespace game::autoplay
