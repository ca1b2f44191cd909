/*
 * Projects a world point through the given camera, or the main one, and throws when neither
 * exists.
 */
#include "engine/testing/ScreenPoints.h"

#include <stdexcept>

#include "engine/render/Camera.h"

namespace engine::testing {

Vector2 ScreenPointOf(Vector3 world, const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) throw std::logic_error("ScreenPointOf: no camera to look through");
    return camera->WorldToScreenPoint(world);
}

}  // namespace engine::testing
