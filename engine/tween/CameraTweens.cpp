/*
 * Builds a tween of a camera's orthographic size from a getter and a setter that work on the field
 * directly.
 */
#include "engine/tween/CameraTweens.h"

#include "engine/render/Camera.h"
#include "engine/tween/ValueTweens.h"

namespace engine::tween {

Tween OrthographicSize(Camera* camera, float end, float seconds) {
    return detail::ComponentTween<float>(
        camera, [](Camera& c) { return c.orthographicSize; },
        [](Camera& c, float size) { c.orthographicSize = size; }, end, seconds);
}

}  // namespace engine::tween
