/*
 * Walks the text once and fills three parallel lists, so one index gives a character's code point,
 * size and optional colour. Opening tags push onto the stacks and closing tags pop, and each
 * character takes the values on top. The bottom entries, the caller's font size and no colour,
 * stay for the whole call.
 */
#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/math/Color32.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

std::optional<Color> ParseHexColor(std::string_view value) {
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    // Runs three times for #rrggbb, leaving alpha at 255, and four times for #rrggbbaa.
    for (size_t c = 0; c * 2 + 1 < value.size(); ++c) {
        const char* first = value.data() + 1 + c * 2;
        unsigned v = 0;
        const auto [ptr, ec] = std::from_chars(first, first + 2, v, 16);
        // The pointer check rejects a pair such as 1g, where parsing stops after one digit.
        if (ec != std::errc() || ptr != first + 2) return std::nullopt;
        channels[c] = static_cast<uint8_t>(v);
    }
    return Color(Color32{channels[0], channels[1], channels[2], channels[3]});
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // Trailing text such as 12px is refused, and the negated comparison also refuses NaN.
    if (ec != std::errc() || ptr != value.data() + value.size() || !(size > 0)) return std::nullopt;
    return size;
}

// The open tags; kept between calls so that reading allocates only while they grow.
struct Stacks {
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors;
};

// Applies the tag (without its brackets) to the stacks; false when it is not understood.
bool ApplyTag(std::string_view tag, Stacks& open) {
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") return true;
    if (tag.starts_with("color=")) {
        const std::optional<Color> c = ParseHexColor(tag.substr(6));
        if (c) open.colors.push_back(c);
        return c.has_value();
    }
    // The last entry is the base colour, so a surplus closing tag falls through and stays in the
    // text.
    if (tag == "/color" && open.colors.size() > 1) {
        open.colors.pop_back();
        return true;
    }
    if (tag.starts_with("size=")) {
        const std::optional<float> s = ParseSize(tag.substr(5));
        if (s) open.sizes.push_back(*s);
        return s.has_value();
    }
    if (tag == "/size" && open.sizes.size() > 1) {
        open.sizes.pop_back();
        return true;
    }
    return false;
}

bool DrawsNothing(char32_t c) {
    return (c < 0x20 && c != U'\n' && c != U'\t') || (c >= 0x7F && c < 0xA0);
}

}  // namespace

void ReadRichText(std::string_view text, float fontSize, bool richText, RichTextCharacters& out) {
    out.Clear();
    static Stacks open;
    open.sizes.assign(1, fontSize);
    open.colors.assign(1, std::nullopt);
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            // When the tag is not understood, only the bracket itself is emitted and reading goes
            // on just after it. In "a < b <size=20>" the first bracket pairs with the final one
            // and fails, yet the size tag is still applied when reached.
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos &&
                ApplyTag(text.substr(i + 1, close - i - 1), open)) {
                i = close + 1;
                continue;
            }
        }
        char32_t c = DecodeUtf8(text, i);
        if (DrawsNothing(c)) continue;
        if (c == U'\t') c = U' ';
        out.codePoints.push_back(static_cast<uint32_t>(c));
        out.sizes.push_back(open.sizes.back());
        out.colors.push_back(open.colors.back());
    }
}

}  // namespace engine
