/*
 * Boxes the image of a local box under an object's matrix; a rotated object gets a larger box,
 * since the result stays axis-aligned.
 */
#include "engine/render/RenderBounds.h"

namespace engine {

Bounds TransformBounds(const Transform& transform, const Bounds& local) {
    const Matrix4x4 m = transform.localToWorldMatrix();
    const Vector3 lo = local.min(), hi = local.max();
    // Starts from corner 0 with no size, so the world origin is not drawn into the box.
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        out.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return out;
}

}  // namespace engine
