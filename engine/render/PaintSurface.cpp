/*
 * Keeps a mask texture and a running sum of its alpha, so that the remaining share can be read
 * without a scan. Awake must run first: it makes the mask if needed, takes the starting sum and
 * hooks Draw into the object's MeshRenderer. Erasing goes through EraseCircle, which lowers the
 * sum by the alpha it clears; code that changed the mask's alpha elsewhere after wake would put
 * the two out of step.
 */
#include "engine/render/PaintSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Raster.h"
#include "engine/render/RenderContext.h"

namespace engine {

void PaintSurface::Awake() {
    if (!mask) {
        mask = Texture2D::Create(std::max(1, cellsX), std::max(1, cellsY));
        mask->image().Clear(paintColor);
    }
    // Coverage is the sum of alpha bytes, not a texel count: a full 64 x 64 mask gives 4096 * 255
    // = 1044480, and a half-transparent texel counts for about half.
    startCoverage_ = 0;
    for (const Color32 texel : mask->image().pixels()) startCoverage_ += texel.a;
    coverage_ = startCoverage_;

    renderer_ = gameObject()->GetComponent<MeshRenderer>();
    if (!renderer_) renderer_ = gameObject()->AddComponent<MeshRenderer>();
    renderer_->localBounds = Bounds({0, 0, 0}, {size.x, size.y, 0});
    // The callback tests its Ref at each draw and does nothing once that reads null.
    renderer_->drawer = [self = Ref<PaintSurface>(this)](RenderContext& context) {
        if (self) self->Draw(context);
    };
}

float PaintSurface::alphaShare() const {
    if (startCoverage_ == 0) return 0;
    return static_cast<float>(static_cast<double>(coverage_) / static_cast<double>(startCoverage_));
}

Vector2 PaintSurface::TexelCentre(int x, int y) const {
    const RgbaImage& image = mask->image();
    return {
        (static_cast<float>(x) + 0.5f) / static_cast<float>(image.width()) * size.x - size.x / 2,
        (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height()) * size.y - size.y / 2};
}

void PaintSurface::EraseCircle(Vector3 world, float radius) {
    // Written as !(radius > 0) so that a NaN radius is refused as well as zero and negative ones.
    if (!mask || !(radius > 0) || coverage_ == 0) return;
    RgbaImage& image = mask->image();
    const Vector3 local = transform()->InverseTransformPoint(world);
    const Vector3 scale = transform()->lossyScale();
    // The brush is round in the world; in local units it stretches by the object's scale.
    const float rx = radius / std::max(std::abs(scale.x), 1e-6f);
    // The floor of 1e-6 avoids dividing by zero on a flattened object. At scale 2, a radius of 0.5
    // covers 0.25 local units.
    const float ry = radius / std::max(std::abs(scale.y), 1e-6f);
    const float texelsPerX = static_cast<float>(image.width()) / size.x;
    const float texelsPerY = static_cast<float>(image.height()) / size.y;
    // Moves the origin from the rectangle's centre to its corner, then scales to texels: with size
    // 1 and 64 texels, local 0 becomes 32.
    const float cx = (local.x + size.x / 2) * texelsPerX;
    const float cy = (local.y + size.y / 2) * texelsPerY;
    // The box is clamped to the image, so a brush wholly beside it leaves an empty range and the
    // loops do not run.
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - rx * texelsPerX)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(cx + rx * texelsPerX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - ry * texelsPerY)));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(cy + ry * texelsPerY)));
    for (int y = y0; y <= y1; ++y) {
        Color32* row = image.Row(y);
        const float dy = (static_cast<float>(y) + 0.5f - cy) / (ry * texelsPerY);
        for (int x = x0; x <= x1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / (rx * texelsPerX);
            if (dx * dx + dy * dy > 1 || row[x].a == 0) continue;
            // Must come before the alpha is cleared, or the sum would not fall.
            coverage_ -= row[x].a;
            row[x].a = 0;
        }
    }
}

void PaintSurface::EraseSegment(Vector3 from, Vector3 to, float radius) {
    if (!(radius > 0)) return;
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // Stamps half a radius apart leave no gaps between them.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (radius / 2))));
    // Both ends are stamped: a length of 2 with radius 0.5 gives 8 steps, so 9 stamps 0.25 apart.
    // Overlapping stamps count nothing twice, since EraseCircle skips texels already at zero.
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        EraseCircle({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                     from.z + (to.z - from.z) * t},
                    radius);
    }
}

// Scans the whole mask and transforms each covered texel, so the cost grows with the mask's size.
// When it returns false, `nearest` is left as it was.
bool PaintSurface::NearestCovered(Vector3 from, Vector3& nearest) const {
    if (!mask || coverage_ == 0) return false;
    const RgbaImage& image = mask->image();
    float best = std::numeric_limits<float>::infinity();
    for (int y = 0; y < image.height(); ++y) {
        const Color32* row = image.Row(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x].a == 0) continue;
            const Vector2 centre = TexelCentre(x, y);
            const Vector3 world = transform()->TransformPoint({centre.x, centre.y, 0});
            const float d = std::hypot(world.x - from.x, world.y - from.y);
            if (d < best) {
                best = d;
                nearest = world;
            }
        }
    }
    return true;
}

void PaintSurface::Draw(RenderContext& context) const {
    if (!mask) return;
    const Material* material = renderer_ ? renderer_->sharedMaterial() : nullptr;
    const Color tint = material && material->HasProperty(kTintProperty)
                           ? material->GetColor(kTintProperty)
                           : Color::white();
    if (!(tint.a > 0)) return;
    const Matrix4x4 toPixel = context.worldToPixel * transform()->localToWorldMatrix();
    const float hx = size.x / 2, hy = size.y / 2;
    const Vector3 local[4] = {{-hx, -hy, 0}, {-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}};
    QuadCorners corners;
    // One corner that cannot be projected drops the whole surface for this draw.
    for (int i = 0; i < 4; ++i)
        if (!context.Project(toPixel, local[i], corners[static_cast<size_t>(i)])) return;
    DrawTexturedQuad(context.target, corners, mask->image(), Rect(0, 0, 1, 1), tint,
                     context.StateFor(SpriteMaskInteraction::None));
}

}  // namespace engine
