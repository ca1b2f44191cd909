#pragma once
// The primary pointer in world space, through the main camera: what the drag components follow.

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace game::PointerWorld {

/// The pointer's world position `depth` world units in front of the main camera.
[[nodiscard]] inline engine::Vector3 AtDepth(float depth) {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    return engine::Camera::main()->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

/// The pointer's world x and y (at the camera's own depth, as an orthographic view sees it).
[[nodiscard]] inline engine::Vector2 Position2D() {
    return engine::Vector2(engine::Camera::main()->ScreenToWorldPoint(engine::Input::mousePosition()));
}

/// How far in front of the main camera a world point lies, as its screen depth.
[[nodiscard]] inline float ScreenDepthOf(engine::Vector3 world) {
    return engine::Camera::main()->WorldToScreenPoint(world).z;
}

}  // namespace game::PointerWorld
