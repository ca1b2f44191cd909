/*
 * Stateless static wrappers around the haptics service and the main camera.
 */
#include "frameworks/bexo/BexoRoomUtilities.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "platform/core/Services.h"

namespace game {

void BexoRoomUtilities::OnVibrate(platform::HapticType hapticType) { platform::Services::haptics().Play(hapticType); }

engine::Vector3 BexoRoomUtilities::GetMouseWorldPos(float indexZ) {
    const engine::Vector3 screen = engine::Input::mousePosition();
    engine::Vector3 world = engine::Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The depth from the conversion is replaced, so the caller chooses the plane the point lies
    // in.
    world.z = indexZ;
    return world;
}

}  // namespace game
