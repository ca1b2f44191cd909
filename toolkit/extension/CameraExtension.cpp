#include "toolkit/extension/CameraExtension.h"

#include "engine/object/Transform.h"

namespace game::CameraExtension {

// orthographicSize is half the height: size 5, aspect 2 and centre (1, 0) give corner (-9, -5),
// width 20, height 10.
engine::Rect GetOrthorWorldViewArea(const engine::Camera& camera) {
    const float size = camera.orthographicSize;
    const float aspect = camera.aspect();
    const engine::Vector3 center = camera.transform()->position();
    return {center.x - size * aspect, center.y - size, 2 * size * aspect, 2 * size};
}

}  // namespace game::CameraExtension
