#pragma once
// The broom some Zarim rooms hand the player before their sorting, pushed back and forth over the
// dirt until the floor is clean, as a player sweeps. Their trash is thrown by PhasePlayer.

#include <functional>

#include "app/autoplay/RoomStrategy.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {
class HBroomController533;
}  // namespace game

namespace game::autoplay {

class MiniGamePlayer {
public:
    /// Pans the camera by a world offset as a finger on the floor does; false when it cannot.
    using Pan = std::function<bool(engine::Vector2)>;

    /// One gesture (a sweep, or a pan to bring one into view) for a broom that waits for the
    /// player; false when none does.
    bool Next(PlayContext& context, const Pan& pan);

private:
    /// Pans towards `at` when it is out of view; whether it did.
    static bool BringIntoView(engine::Vector3 at, const Pan& pan);
    bool Sweep(PlayContext& context, HBroomController533& broom, const Pan& pan);
};

}  // namespace game::autoplay
