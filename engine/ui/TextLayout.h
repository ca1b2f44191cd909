#pragma once
// Lays text out in the built-in pixel font: rich-text tags (<color=#rrggbb[aa]>, <size=n>, and
// <b>/<i>, which the pixel font cannot show and drops), UTF-8 decoding, line breaks, word
// wrapping, vertical truncation and the nine alignments. The result is one quad per visible
// glyph in the text's local space.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Raster.h"

namespace engine {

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

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct LaidOutGlyph {
    QuadCorners corners{};
    /// In the font atlas.
    Rect uv;
    /// A colour tag's colour; none means the text's own colour.
    std::optional<Color> color;
};

struct TextLayoutResult {
    std::vector<LaidOutGlyph> glyphs;
    /// The widest line and the height of all lines (kept or not), in local units.
    float width = 0.0f;
    float height = 0.0f;
};

/// Lays `text` out inside `rect`; `out` is cleared first.
void LayOutText(const std::string& text, const TextSettings& settings, const Rect& rect,
                TextLayoutResult& out);

}  // namespace engine
