#pragma once
// The built-in pixel font: fixed-width 5x9 glyphs (7 rows above the baseline, 2 below) for
// ASCII 32-126, and a box for every other character. Text scales it to its font size by
// nearest neighbour: one em (the font size) is 10 font pixels high, a glyph advances 6.

#include <array>

#include "engine/math/Rect.h"
#include "engine/render/RgbaImage.h"

namespace engine {

class BitmapFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 9;
    /// Font pixels below the baseline in a glyph.
    static constexpr int kDescent = 2;
    /// Font pixels per em, and from the top of the em to the baseline.
    static constexpr int kEm = 10;
    static constexpr int kAscent = 8;
    static constexpr int kAdvance = 6;

    /// The font, built on first use; it never changes.
    static const BitmapFont& Default();

    /// White glyphs on transparent, one cell per character.
    [[nodiscard]] const RgbaImage& atlas() const { return atlas_; }
    /// The glyph's 5x9 area in the atlas, in 0..1 texture coordinates.
    [[nodiscard]] Rect GlyphUV(char32_t codePoint) const;
    /// Whether the character draws nothing (the space).
    [[nodiscard]] static bool IsBlank(char32_t codePoint) { return codePoint == U' '; }

private:
    BitmapFont();

    RgbaImage atlas_;
};

}  // namespace engine
