#pragma once
// What a renderer draws with during one camera's render: the target, the stencil its masks
// wrote, and the mapping from world space to target pixels. Valid only inside the draw call.

#include <array>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Raster.h"
#include "engine/render/SpriteMaskInteraction.h"

namespace engine {

class Camera;

class RenderContext {
public:
    RenderContext(RgbaImage& target, StencilBuffer& stencil, const Camera& camera, Rect pixelRect);

    RgbaImage& target;
    StencilBuffer& stencil;
    const Camera& camera;
    /// The camera's viewport in target pixels; drawing is clipped to it.
    Rect pixelRect;
    /// World to target pixels, projective: pixel = (x / w, y / w) of the product.
    Matrix4x4 worldToPixel;

    /// False when the point is not in front of the camera (behind its near plane).
    bool WorldToPixel(Vector3 world, Vector2& pixel) const {
        return Project(worldToPixel, world, pixel);
    }
    /// Projects through `localToPixel` (worldToPixel times an object's local-to-world matrix).
    bool Project(const Matrix4x4& localToPixel, Vector3 point, Vector2& pixel) const;
    /// Target pixels per world unit at a point (for widths given in world units).
    [[nodiscard]] float PixelsPerUnitAt(Vector3 world) const;

    /// Clipped to the viewport, with the stencil test of the mask interaction.
    [[nodiscard]] RasterState StateFor(SpriteMaskInteraction interaction) const;
    /// The state sprite masks write the stencil with.
    [[nodiscard]] RasterState MaskWriteState(float alphaCutoff) const;

private:
    float minW_;
};

}  // namespace engine
