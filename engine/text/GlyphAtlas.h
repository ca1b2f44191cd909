#pragma once
// The pages that rasterized glyphs are packed into: white texels whose alpha is the glyph's
// coverage, so a glyph quad tints them with the text's colour. Rows of glyphs are filled left to
// right (shelf packing) with transparent texels between neighbours.
//
// The pages never move or shrink, so a texture pointer handed out stays valid for the process.
// When more than kMaxPages are in use, the next Reclaim empties them all and raises the
// generation: a layout made under an older generation must be redone before it is drawn.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/RgbaImage.h"

namespace engine {

struct AtlasSlot {
    /// Not owned; null for a glyph that draws nothing (a space).
    const RgbaImage* page = nullptr;
    /// The glyph's texels in 0..1 texture coordinates.
    Rect uv;
};

class GlyphAtlas {
public:
    /// Narrow pages keep a glyph's rows close together in memory, which drawing reads row by row.
    static constexpr int kPageWidth = 512, kPageHeight = 2048;
    static constexpr int kMaxPages = 8;
    /// Blank texels between glyphs (and round the pages' edges): enough that a group of four
    /// texels starting inside a glyph ends inside it or its gap.
    static constexpr int kGap = 3;

    /// Copies a coverage bitmap (rows top first, `pitch` bytes apart, 0..255) into a free spot.
    /// Bitmaps larger than a page, or empty ones, get a slot without a page.
    AtlasSlot Add(const uint8_t* coverage, int width, int height, int pitch);

    /// Empties every page when more than kMaxPages are in use (kept for reuse); true when it did.
    bool Reclaim();
    /// Raised by every Reclaim that emptied the pages.
    [[nodiscard]] uint32_t generation() const { return generation_; }
    /// Pages glyphs have been put in since the last emptying.
    [[nodiscard]] size_t pagesInUse() const { return pages_.empty() ? 0 : current_ + 1; }

private:
    struct Page {
        std::unique_ptr<RgbaImage> image;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };

    std::vector<Page> pages_;
    size_t current_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
