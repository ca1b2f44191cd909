#pragma once
// The home room's tutorial: taps the unpacking box when it is the box's turn, and drags each
// object that has landed to the slot where it counts, aiming for the lift an object takes when
// picked. While the tutorial runs it does only what the current step asks; as the home screen's
// backdrop the room is left alone.

#include <vector>

#include "app/autoplay/RoomStrategy.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {
class BoxUnpackControll;
class Leve495;
class Level495Item;
class SlotBase;
}  // namespace game

namespace game::autoplay {

class HomeRoomStrategy : public RoomStrategy {
public:
    [[nodiscard]] const char* Name() const override { return "home room"; }
    [[nodiscard]] bool Plays(const LevelRoomBase& room) const override;
    void Next(PlayContext& context) override;
    /// The tutorial teaches the first drags; no player lets it time out.
    [[nodiscard]] bool MayWaitOutTheClock() const override { return false; }

    /// Frames between two decisions, so that a tap's box animation or a drop's placing move has
    /// begun before the room is read again.
    static constexpr int kPauseFrames = 12;
    /// World units of each drag step: above the distance one touch event must move to start a
    /// drag (about 0.14).
    static constexpr float kStep = 0.35f;

private:
    /// The slot that counts the object and can take it now; null when none can yet.
    [[nodiscard]] static SlotBase* TargetOf(const Leve495& room, const Level495Item& item);
    /// Whether a tap on the box now gives an object out.
    [[nodiscard]] static bool BoxGives(const BoxUnpackControll& box);
    /// Landed, loose objects whose slot can take them now.
    [[nodiscard]] static std::vector<Level495Item*> Placeable(const Leve495& room);
    void DragToSlot(PlayContext& context, const Level495Item& item, const SlotBase& slot);

    int pause_ = 0;
};

}  // namespace game::autoplay
