/*
 * Stamps the sprite's quad into the stencil through the mask write state, using the same
 * local-to-pixel projection as sprite drawing. A missing sprite or texture writes nothing.
 */
#include "engine/render/SpriteMask.h"

#include "engine/object/Transform.h"
#include "engine/render/RenderBounds.h"
#include "engine/render/RenderContext.h"

namespace engine {

Bounds SpriteMask::bounds() const {
    const Sprite* s = sprite.get();
    // Without a sprite the bounds shrink to a point at the object's position.
    if (!s) return {transform()->position(), Vector3::zero()};
    return TransformBounds(*transform(), s->bounds());
}

void SpriteMask::Draw(RenderContext& context) {
    const Sprite* s = sprite.get();
    const Texture2D* texture = s ? s->texture() : nullptr;
    if (!texture) return;
    const Matrix4x4 toPixel = context.worldToPixel * transform()->localToWorldMatrix();
    const Bounds local = s->bounds();
    const Vector3 lo = local.min(), hi = local.max();
    QuadCorners corners;
    const Vector3 points[4] = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
    // All four corners must project; if one fails, the whole mask is left out rather than drawn
    // with an unset corner.
    for (int i = 0; i < 4; ++i)
        if (!context.Project(toPixel, points[i], corners[static_cast<size_t>(i)])) return;
    DrawTexturedQuad(context.target, corners, texture->image(), s->uvRect(), Color::white(),
                     context.MaskWriteState(alphaCutoff));
}

}  // namespace engine
