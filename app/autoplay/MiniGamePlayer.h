#pragma once
// The mini-games some Zarim rooms play before their sorting, as a player plays them: each piece
// of trash dragged over its bin and let go there, and the broom pushed back and forth over the
// dirt until the floor is clean. Whatever the room lets the player touch now is played first.

#include "app/autoplay/RoomStrategy.h"

namespace game {
class HBroomController533;
class ThrowablePiece;
}  // namespace game

namespace game::autoplay {

class MiniGamePlayer {
public:
    /// One gesture for a mini-game that waits for the player; false when none does.
    bool Next(PlayContext& context);

private:
    bool Throw(PlayContext& context, ThrowablePiece& piece);
    bool Sweep(PlayContext& context, HBroomController533& broom);
};

}  // namespace game::autoplay
