/*
 * Turns panning on, then hands the move to the pan control; the other order would lose the move.
 */
#include "levels/common/ScriptedCameraMove.h"

namespace game {

void ScriptedCameraMove(HCameraControl* cam, engine::Vector2 to, float seconds, bool allowMoveWhenDone,
                        engine::Action<> onComplete) {
    if (!cam) return;
    cam->allowMoveCamera = true;
    cam->MoveCameraToPos(to.x, to.y, seconds, allowMoveWhenDone, std::move(onComplete));
}

}  // namespace game
