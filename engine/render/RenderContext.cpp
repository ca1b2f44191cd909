/*
 * Turns a camera and a viewport into one matrix from world space to target pixels, and hands out
 * the raster states that go with it. The constructor does the matrix work once per render;
 * projecting a point is then one product and a divide by w. The mask state and the sprite states
 * meet in the shared stencil, so masks have to be drawn before the sprites that test against them.
 */
#include "engine/render/RenderContext.h"

#include <cmath>

#include "engine/math/Vector4.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

RenderContext::RenderContext(RgbaImage& target, StencilBuffer& stencil, const Camera& camera,
                             Rect pixelRect)
    : target(target), stencil(stencil), camera(camera), pixelRect(pixelRect) {
    // Maps -1..1 onto the viewport: with x = 100 and width = 200, -1 lands on pixel 100, 0 on 200
    // and 1 on 300.
    Matrix4x4 ndcToPixel = Matrix4x4::identity();
    ndcToPixel(0, 0) = pixelRect.width * 0.5f;
    ndcToPixel(0, 3) = pixelRect.x + pixelRect.width * 0.5f;
    ndcToPixel(1, 1) = pixelRect.height * 0.5f;
    ndcToPixel(1, 3) = pixelRect.y + pixelRect.height * 0.5f;
    worldToPixel = ndcToPixel * camera.projectionMatrix() * camera.worldToCameraMatrix();
    // An orthographic w is always 1; a perspective w is the depth, which must pass the near plane.
    minW_ = camera.orthographic ? 0.0f : camera.nearClipPlane;
}

bool RenderContext::Project(const Matrix4x4& localToPixel, Vector3 point, Vector2& pixel) const {
    const Vector4 p = localToPixel * Vector4(point.x, point.y, point.z, 1.0f);
    // Written as a negated "greater" so that a NaN w is refused too. On failure `pixel` is left
    // untouched.
    if (!(p.w > minW_) && !camera.orthographic) return false;
    pixel = {p.x / p.w, p.y / p.w};
    return true;
}

float RenderContext::PixelsPerUnitAt(Vector3 world) const {
    if (camera.orthographic)
        return camera.orthographicSize > 0 ? pixelRect.height / (2.0f * camera.orthographicSize)
                                           : 0.0f;
    const Transform* t = camera.transform();
    // Depth is measured along the view direction, not as straight distance, because that is what
    // perspective divides by.
    const float depth = Vector3::Dot(world - t->position(), t->forward());
    const float halfHeight = depth * std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    // A 90 degree view at depth 5 has a half height of 5, so 1000 pixels give 100 per unit. Points
    // at or behind the camera give 0.
    return halfHeight > 0 ? pixelRect.height / (2.0f * halfHeight) : 0.0f;
}

RasterState RenderContext::StateFor(SpriteMaskInteraction interaction) const {
    RasterState state;
    state.clipRect = pixelRect;
    // Masks add one to the stencil where they cover, so "inside" is any value of 1 or more.
    switch (interaction) {
        case SpriteMaskInteraction::None:
            break;
        case SpriteMaskInteraction::VisibleInsideMask:
            // The reference stands on the left of the comparison: 1 <= stored value.
            state.stencil = {&stencil, StencilCompare::LessEqual, 1, StencilOp::Keep};
            break;
        case SpriteMaskInteraction::VisibleOutsideMask:
            // 1 > stored value holds for 0 alone, that is, where no mask has drawn.
            state.stencil = {&stencil, StencilCompare::Greater, 1, StencilOp::Keep};
            break;
    }
    return state;
}

RasterState RenderContext::MaskWriteState(float alphaCutoff) const {
    RasterState state;
    state.clipRect = pixelRect;
    state.colorWrite = false;
    state.alphaCutoff = alphaCutoff;
    // Saturating keeps many overlapping masks from wrapping the count back to 0, which would read
    // as outside.
    state.stencil = {&stencil, StencilCompare::Always, 1, StencilOp::IncrementSaturate};
    return state;
}

}  // namespace engine
