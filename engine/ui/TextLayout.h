#pragma once
// Lays text out in the engine's fonts (see FontLibrary): rich-text tags (<color=#rrggbb[aa]>,
// <size=n>, and <b>/<i>, which are dropped), UTF-8 decoding (a malformed sequence draws U+FFFD),
// shaping and right-to-left runs (TextShaper), line breaks, wrapping, vertical truncation and
// the nine alignments. Alignment is by the rectangle's sides whatever the text's direction.
//
// A line is as tall as its largest font size times the line spacing, with its baseline 0.8 of
// that size below the line's top. The result is one quad per visible glyph in the text's local
// space, sampling the font library's glyph atlas.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Raster.h"

namespace engine {

class RgbaImage;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// Target pixels per local unit: glyphs are rasterized at the size they show on screen.
    float pixelsPerUnit = 1.0f;

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct LaidOutGlyph {
    QuadCorners corners{};
    /// The atlas page (not owned; it lives as long as the process) and the glyph's area in it.
    const RgbaImage* texture = nullptr;
    Rect uv;
    /// A colour tag's colour; none means the text's own colour.
    std::optional<Color> color;
    /// The glyph's index in its font; 0 is the font's missing-glyph box.
    uint32_t glyph = 0;
    /// The first character it draws, counted in the text without its tags.
    uint32_t character = 0;
};

struct TextLayoutResult {
    std::vector<LaidOutGlyph> glyphs;
    /// The widest line and the height of all lines (kept or not), in local units.
    float width = 0.0f;
    float height = 0.0f;
    /// The glyph atlas generation the quads sample; an older one must be laid out again.
    uint32_t generation = 0;
};

/// Lays `text` out inside `rect`; `out` is cleared first. Reuses its buffers, so once they have
/// grown a layout allocates nothing.
void LayOutText(const std::string& text, const TextSettings& settings, const Rect& rect,
                TextLayoutResult& out);

/// The atlas generation a layout made now would have.
[[nodiscard]] uint32_t CurrentGlyphGeneration();

/// Layouts made so far in the process (for tests and profiling).
[[nodiscard]] uint64_t TextLayoutsMade();

}  // namespace engine
