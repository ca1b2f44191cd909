#include "levels/common/ScriptedCameraMove.h"

#include <utility>

namespace game {

void MoveCameraScripted(HCameraControl& cam, engine::Vector2 to, float seconds, bool allowPanAfter,
                        engine::Action<> onComplete) {
    const bool mayPan = cam.allowMoveCamera;
    cam.BlockMoveCamera(false);
    cam.MoveCameraToPos(to.x, to.y, seconds, allowPanAfter && mayPan, std::move(onComplete));
}

}  // namespace game
