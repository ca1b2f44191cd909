#pragma once
// Where a world point shows on the screen, so that tests can tap scene objects by position.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace engine::testing {

/// Screen pixels (from the bottom left) of the world point as the camera shows it; the main
/// camera when none is given. Throws std::logic_error when there is no camera.
[[nodiscard]] Vector2 ScreenPointOf(Vector3 world, const Camera* camera = nullptr);

}  // namespace engine::testing
