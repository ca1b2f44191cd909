/*
 * Draws a sprite as a grid of up to nine textured cells, with optional outline copies beneath it.
 * LocalRect gives the unflipped rectangle that both bounds() and Draw start from. Draw splits it
 * into four grid lines per axis, applies flips and outline offsets, projects the points to target
 * pixels and draws each cell that has area. A plain sprite takes the same path with its border
 * lines collapsed onto the outer edges, leaving just the middle cell.
 */
#include "engine/render/SpriteRenderer.h"

#include <array>

#include "engine/object/Transform.h"
#include "engine/render/RenderBounds.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// Grid lines of a sliced sprite along one axis: local positions and texture coordinates of the
// outer edges and the two border lines. Borders wider than the drawn size shrink in proportion.
struct SliceAxis {
    std::array<float, 4> local;
    std::array<float, 4> uv;
};

// Only the local borders shrink, never the texture ones, so corners still show their full art.
// With borders of 20 pixels on both sides, 100 pixels per unit and a span of 0.3, lo and hi start
// at 0.2, k is 0.75 and both become 0.15, which leaves the middle with practically no width.
SliceAxis Slice(float localMin, float localMax, float uvMin, float uvMax, float borderLo,
                float borderHi, float pixelsPerUnit, float texturePixels) {
    float lo = borderLo / pixelsPerUnit, hi = borderHi / pixelsPerUnit;
    const float span = localMax - localMin;
    // The second test prevents a division by zero when there are no borders and the span is
    // negative.
    if (lo + hi > span && lo + hi > 0) {
        const float k = span / (lo + hi);
        lo *= k;
        hi *= k;
    }
    return {{localMin, localMin + lo, localMax - hi, localMax},
            {uvMin, uvMin + borderLo / texturePixels, uvMax - borderHi / texturePixels, uvMax}};
}

}  // namespace

Rect SpriteRenderer::LocalRect(const Sprite& s) const {
    const Rect r = s.rect();
    const float ppu = s.pixelsPerUnit();
    const Vector2 pivot = s.pivot();
    if (drawMode == SpriteDrawMode::Simple)
        return {-pivot.x / ppu, -pivot.y / ppu, r.width / ppu, r.height / ppu};
    // Turns the pixel pivot back into a fraction so that it keeps its relative place at the new
    // size. A pivot at 16 of 64 pixels is 0.25; with size.x of 4 the rectangle runs from -1 to 3.
    // A rect without width or height uses the centre.
    const float px = r.width > 0 ? pivot.x / r.width : 0.5f,
                py = r.height > 0 ? pivot.y / r.height : 0.5f;
    return {-px * size.x, -py * size.y, size.x, size.y};
}

bool SpriteRenderer::Outline(Color& outlineColor, float& thickness) const {
    const Material* m = sharedMaterial();
    if (!m || m->shaderName() != Material::kOutlineShader) return false;
    // Function-level statics, so each name is resolved to its id once and not on every draw.
    static const int colorId = Shader::PropertyToID("_OutlineColor");
    static const int thicknessId = Shader::PropertyToID("_OutlineThickness");
    const MaterialPropertyBlock& block = propertyBlock();
    // A value in the property block overrides the material's, separately for colour and thickness.
    outlineColor = block.HasProperty(colorId) ? block.GetColor(colorId) : m->GetColor(colorId);
    thickness =
        block.HasProperty(thicknessId) ? block.GetFloat(thicknessId) : m->GetFloat(thicknessId);
    return thickness > 0.0f && outlineColor.a > 0.0f;
}

Bounds SpriteRenderer::bounds() const {
    const Sprite* s = sprite.get();
    if (!s) return {transform()->position(), Vector3::zero()};
    const Rect r = LocalRect(*s);
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    Bounds local;
    // A flip swaps the two edges, so they are sorted again: -1 to 3 mirrored gives 1 and -3,
    // stored as -3 to 1.
    local.SetMinMax(
        {Mathf::Min(r.xMin() * fx, r.xMax() * fx), Mathf::Min(r.yMin() * fy, r.yMax() * fy), 0},
        {Mathf::Max(r.xMin() * fx, r.xMax() * fx), Mathf::Max(r.yMin() * fy, r.yMax() * fy), 0});
    return TransformBounds(*transform(), local);
}

void SpriteRenderer::Draw(RenderContext& context) {
    const Sprite* s = sprite.get();
    const Texture2D* texture = s ? s->texture() : nullptr;
    if (!texture || texture->image().empty() || !(color.a > 0.0f)) return;
    const Matrix4x4 toPixel = context.worldToPixel * transform()->localToWorldMatrix();
    const Rect local = LocalRect(*s);
    const Rect uv = s->uvRect();
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    const RasterState state = context.StateFor(maskInteraction);
    const Vector4 border = s->border();
    const bool sliced = drawMode != SpriteDrawMode::Simple &&
                        (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);

    // Doubling the outer edges gives the side columns zero width, and the loop below skips them.
    SliceAxis xs{{local.xMin(), local.xMin(), local.xMax(), local.xMax()},
                 {uv.xMin(), uv.xMin(), uv.xMax(), uv.xMax()}};
    SliceAxis ys{{local.yMin(), local.yMin(), local.yMax(), local.yMax()},
                 {uv.yMin(), uv.yMin(), uv.yMax(), uv.yMax()}};
    if (sliced) {
        xs = Slice(local.xMin(), local.xMax(), uv.xMin(), uv.xMax(), border.x, border.z,
                   s->pixelsPerUnit(), static_cast<float>(texture->width()));
        ys = Slice(local.yMin(), local.yMax(), uv.yMin(), uv.yMax(), border.y, border.w,
                   s->pixelsPerUnit(), static_cast<float>(texture->height()));
    }
    // The outline is the sprite's silhouette drawn at eight offsets around it, underneath.
    Color outlineColor;
    float thickness = 0.0f;
    const bool outlined = Outline(outlineColor, thickness);
    const float reach = thickness / s->pixelsPerUnit();
    // The unshifted sprite comes last so that it covers the outline copies.
    constexpr int kOffsets[9][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0},
                                    {-1, 1},  {0, 1},  {1, 1},  {0, 0}};
    for (const auto& offset : kOffsets) {
        const bool main = offset[0] == 0 && offset[1] == 0;
        if (!main && !outlined) continue;
        // Diagonal offsets are shortened so that every copy lies the same distance away.
        const float k = offset[0] != 0 && offset[1] != 0 ? reach * 0.70710678f : reach;
        const float dx = static_cast<float>(offset[0]) * k, dy = static_cast<float>(offset[1]) * k;
        // Offsets are added after the flip, so mirroring does not change the direction in which a
        // copy moves.
        std::array<std::array<Vector2, 4>, 4> grid;  // [row][column] in target pixels
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                if (!context.Project(toPixel, {xs.local[i] * fx + dx, ys.local[j] * fy + dy, 0.0f},
                                     grid[j][i]))
                    return;
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // Compares the unflipped lines, which run upwards even for mirrored sprites; cells
                // without area are skipped.
                if (xs.local[i + 1] <= xs.local[i] || ys.local[j + 1] <= ys.local[j]) continue;
                const QuadCorners corners{grid[j][i], grid[j + 1][i], grid[j + 1][i + 1],
                                          grid[j][i + 1]};
                const Rect cellUv =
                    Rect::MinMaxRect(xs.uv[i], ys.uv[j], xs.uv[i + 1], ys.uv[j + 1]);
                // The outline's alpha is multiplied by the sprite's, so both fade together.
                if (main)
                    DrawTexturedQuad(context.target, corners, texture->image(), cellUv, color,
                                     state);
                else
                    DrawSilhouetteQuad(
                        context.target, corners, texture->image(), cellUv,
                        {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a},
                        state);
            }
        }
    }
}

}  // namespace engine
