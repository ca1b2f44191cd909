#pragma once
// What a camera sees, in world units.

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace game::CameraExtension {

/// The world rectangle an orthographic camera sees: centred on its position, 2·size·aspect wide
/// and 2·size high. The camera's rotation is ignored.
[[nodiscard]] engine::Rect GetOrthorWorldViewArea(const engine::Camera& camera);

}  // namespace game::CameraExtension
