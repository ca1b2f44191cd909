/*
 * Turns a list of points into thick quads, one per pair of neighbouring points. Points are stored
 * as given, and WorldPoint converts them on reading, so bounds() and Draw follow the object's
 * transform when useWorldSpace is false. Draw projects both ends of a segment and builds its quad
 * in pixel space, which is why the width is converted to pixels separately at each end.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>

#include "engine/object/Transform.h"
#include "engine/render/RenderContext.h"

namespace engine {

// A negative count empties the line; shrinking keeps the leading points.
void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range("LineRenderer position index out of range");
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        throw std::out_of_range("LineRenderer position index out of range");
    return positions_[static_cast<size_t>(index)];
}

// Does not check the index, unlike GetPosition: callers must stay below positionCount().
Vector3 LineRenderer::WorldPoint(int index) const {
    const Vector3 p = positions_[static_cast<size_t>(index)];
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return {transform()->position(), Vector3::zero()};
    Bounds b(WorldPoint(0), Vector3::zero());
    for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPoint(i));
    b.Expand(Mathf::Max(startWidth, endWidth) * widthMultiplier);
    return b;
}

void LineRenderer::Draw(RenderContext& context) {
    const int n = positionCount();
    if (n < 2) return;
    const RasterState state = context.StateFor(SpriteMaskInteraction::None);
    Vector3 a = WorldPoint(0);
    for (int i = 0; i + 1 < n; ++i) {
        const Vector3 b = WorldPoint(i + 1);
        // Progress goes by point index, not by length: with 4 points, segment 1 runs from 1/3 to
        // 2/3. The early return for n < 2 keeps the divisor above zero.
        const float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        Vector2 pa, pb;
        // A segment with an end that cannot be projected is dropped whole; the next one still
        // starts at b.
        if (context.WorldToPixel(a, pa) && context.WorldToPixel(b, pb)) {
            const Vector2 along = (pb - pa).normalized();
            const Vector2 across{-along.y, along.x};
            const float wa = Mathf::Lerp(startWidth, endWidth, t0) * widthMultiplier *
                             context.PixelsPerUnitAt(a) * 0.5f;
            const float wb = Mathf::Lerp(startWidth, endWidth, t1) * widthMultiplier *
                             context.PixelsPerUnitAt(b) * 0.5f;
            // One colour per segment, the one at its middle.
            const Color c = Color::Lerp(startColor, endColor, (t0 + t1) * 0.5f);
            // Ends that project to the same position give no direction to widen across.
            if (along.sqrMagnitude() > 0.0f)
                FillQuad(context.target,
                         {pa - across * wa, pa + across * wa, pb + across * wb, pb - across * wb},
                         c, state);
        }
        a = b;
    }
}

}  // namespace engine
