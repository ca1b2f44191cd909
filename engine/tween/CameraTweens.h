#pragma once
// Tweens of cameras. The target is the camera component, not its transform, so killing the
// tweens of one leaves the other's running. Seconds.

#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

namespace engine::tween {

/// Half the view's height in world units.
Tween OrthographicSize(Camera* camera, float end, float seconds);

}  // namespace engine::tween
