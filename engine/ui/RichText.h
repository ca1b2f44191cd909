#pragma once
// Reads a text's characters with the size and colour its rich-text tags give each. Understood:
// <color=#rrggbb> and <color=#rrggbbaa> with </color>, <size=n> (n > 0) with </size>, and <b>,
// </b>, <i>, </i>, which are dropped. A tag that is not understood, or that closes nothing, stays
// in the text as written. Carriage returns and other control characters draw nothing; a tab is
// a space.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct RichTextCharacters {
    std::vector<uint32_t> codePoints;
    std::vector<float> sizes;
    /// None: the text's own colour.
    std::vector<std::optional<Color>> colors;

    void Clear() {
        codePoints.clear();
        sizes.clear();
        colors.clear();
    }
};

/// Fills `out` (cleared first) from UTF-8 text; without richText every tag is plain text.
void ReadRichText(std::string_view text, float fontSize, bool richText, RichTextCharacters& out);

}  // namespace engine
