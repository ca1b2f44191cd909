#pragma once
// What a graphic draws, in its own local space: quads, flat or textured, optionally limited to
// the union of a few convex shapes (the wedges of a radial fill). Effects (shadows, outlines)
// rewrite the list before the canvas maps it to pixels. The renderer keeps one list and clears
// it per graphic, so drawing does not allocate once the buffers have grown.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Raster.h"

namespace engine {

struct UIQuad {
    /// Local space of the graphic, in the rasterizer's corner order.
    QuadCorners corners{};
    /// Not owned; null draws a flat colour.
    const RgbaImage* texture = nullptr;
    /// Texture coordinates (0..1) mapped onto the corners.
    Rect uv{0, 0, 1, 1};
    Color color = Color::white();
    /// Range in UIDrawList::clips; empty means the whole quad.
    uint32_t clipBegin = 0;
    uint32_t clipCount = 0;
    /// The texture is a glyph atlas page: white texels whose alpha is coverage.
    bool glyph = false;
};

struct UIDrawList {
    std::vector<UIQuad> quads;
    /// Convex shapes in local space, referenced by the quads.
    std::vector<QuadCorners> clips;

    void Clear() {
        quads.clear();
        clips.clear();
    }
    void AddQuad(const QuadCorners& corners, Color color, const RgbaImage* texture = nullptr,
                 Rect uv = {0, 0, 1, 1}) {
        quads.push_back({corners, texture, uv, color, 0, 0});
    }
    void AddGlyph(const QuadCorners& corners, Color color, const RgbaImage* page, Rect uv) {
        quads.push_back({corners, page, uv, color, 0, 0, true});
    }
};

}  // namespace engine
