#pragma once
// The mini-games some Zarim rooms play before their sorting, as a player plays them: each piece
// of trash dragged over its bin and let go there, and the broom pushed back and forth over the
// dirt until the floor is clean. Whatever the room lets the player touch now is played first.

#include <functional>

#include "app/autoplay/RoomStrategy.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {
class HBroomController533;
class ThrowablePiece;
}  // namespace game

namespace game::autoplay {

class MiniGamePlayer {
public:
    /// Pans the camera by a world offset as a finger on the floor does; false when it cannot.
    using Pan = std::function<bool(engine::Vector2)>;

    /// One gesture (a throw, a sweep, or a pan to bring one into view) for a mini-game that waits
    /// for the player; false when none does.
    bool Next(PlayContext& context, const Pan& pan);

private:
    /// Pans towards `at` when it is out of view; whether it did.
    static bool BringIntoView(engine::Vector3 at, const Pan& pan);
    bool Throw(PlayContext& context, ThrowablePiece& piece, const Pan& pan);
    bool Sweep(PlayContext& context, HBroomController533& broom, const Pan& pan);
};

}  // namespace game::autoplay
