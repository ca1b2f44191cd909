#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/Utf8.h"
#include "engine/ui/BitmapFont.h"

namespace engine {
namespace {

struct Char {
    char32_t codePoint;
    float size;
    std::optional<Color> color;
};

struct Line {
    size_t begin, end;  // range in the characters
    float width;
    float maxSize;
};

std::optional<Color> ParseHexColor(std::string_view value) {
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t c = 0; c * 2 + 1 < value.size(); ++c) {
        const char* first = value.data() + 1 + c * 2;
        unsigned v = 0;
        const auto [ptr, ec] = std::from_chars(first, first + 2, v, 16);
        if (ec != std::errc() || ptr != first + 2) return std::nullopt;
        channels[c] = static_cast<uint8_t>(v);
    }
    return Color(Color32{channels[0], channels[1], channels[2], channels[3]});
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (ec != std::errc() || ptr != value.data() + value.size() || size <= 0) return std::nullopt;
    return size;
}

// Reads the characters with their sizes and colours. A tag that is not understood, or that
// closes nothing, stays in the text as written.
void ParseCharacters(std::string_view text, const TextSettings& settings, std::vector<Char>& out) {
    std::vector<float> sizes{static_cast<float>(settings.fontSize)};
    std::vector<std::optional<Color>> colors{std::nullopt};
    size_t i = 0;
    while (i < text.size()) {
        if (settings.richText && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool understood = true;
                if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
                } else if (tag.starts_with("color=")) {
                    const std::optional<Color> c = ParseHexColor(tag.substr(6));
                    if (c) colors.push_back(c);
                    understood = c.has_value();
                } else if (tag == "/color" && colors.size() > 1) {
                    colors.pop_back();
                } else if (tag.starts_with("size=")) {
                    const std::optional<float> s = ParseSize(tag.substr(5));
                    if (s) sizes.push_back(*s);
                    understood = s.has_value();
                } else if (tag == "/size" && sizes.size() > 1) {
                    sizes.pop_back();
                } else {
                    understood = false;
                }
                if (understood) {
                    i = close + 1;
                    continue;
                }
            }
        }
        const char32_t cp = DecodeUtf8(text, i);
        if (cp == U'\r') continue;
        out.push_back({cp, sizes.back(), colors.back()});
    }
}

float Advance(const Char& c) {
    return c.size * BitmapFont::kAdvance / BitmapFont::kEm;
}

void BreakLines(const std::vector<Char>& chars, const TextSettings& settings, float maxWidth,
                std::vector<Line>& lines) {
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float defaultSize = static_cast<float>(settings.fontSize);
    size_t begin = 0;
    // Closes the line at `end`; its width leaves out trailing spaces.
    const auto finish = [&](size_t end, size_t next) {
        float width = 0, visibleWidth = 0, maxSize = 0;
        for (size_t k = begin; k < end; ++k) {
            width += Advance(chars[k]);
            if (chars[k].codePoint != U' ') visibleWidth = width;
            maxSize = std::max(maxSize, chars[k].size);
        }
        lines.push_back({begin, end, visibleWidth, maxSize > 0 ? maxSize : defaultSize});
        begin = next;
    };
    float width = 0;
    size_t lastSpace = SIZE_MAX;
    for (size_t k = 0; k < chars.size(); ++k) {
        if (chars[k].codePoint == U'\n') {
            finish(k, k + 1);
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        const float advance = Advance(chars[k]);
        if (wrap && k > begin && chars[k].codePoint != U' ' && width + advance > maxWidth + 1e-3f) {
            // Break after the last space of the line, or inside a word too long for any line.
            const size_t breakAt = lastSpace != SIZE_MAX ? lastSpace : k;
            finish(breakAt, lastSpace != SIZE_MAX ? lastSpace + 1 : k);
            width = 0;
            for (size_t m = begin; m < k; ++m) width += Advance(chars[m]);
            lastSpace = SIZE_MAX;
        }
        if (chars[k].codePoint == U' ') lastSpace = k;
        width += advance;
    }
    finish(chars.size(), chars.size());
}

}  // namespace

void LayOutText(const std::string& text, const TextSettings& settings, const Rect& rect,
                TextLayoutResult& out) {
    out.glyphs.clear();
    out.width = 0;
    out.height = 0;
    std::vector<Char> chars;
    ParseCharacters(text, settings, chars);
    std::vector<Line> lines;
    BreakLines(chars, settings, rect.width, lines);

    size_t kept = 0;
    float keptHeight = 0;
    for (const Line& line : lines) {
        const float height = line.maxSize * settings.lineSpacing;
        out.width = std::max(out.width, line.width);
        out.height += height;
        const bool fits = settings.verticalOverflow == VerticalWrapMode::Overflow ||
                          keptHeight + height <= rect.height + 1e-3f;
        if (fits && kept == static_cast<size_t>(&line - lines.data())) {
            ++kept;
            keptHeight += height;
        }
    }

    const int anchor = static_cast<int>(settings.alignment);
    const int column = anchor % 3,
              row = anchor / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float top = rect.yMax();
    if (row == 1)
        top = rect.center().y + keptHeight * 0.5f;
    else if (row == 2)
        top = rect.yMin() + keptHeight;

    const BitmapFont& font = BitmapFont::Default();
    for (size_t l = 0; l < kept; ++l) {
        const Line& line = lines[l];
        const float baseline = top - line.maxSize * BitmapFont::kAscent / BitmapFont::kEm;
        float x = rect.xMin();
        if (column == 1)
            x = rect.center().x - line.width * 0.5f;
        else if (column == 2)
            x = rect.xMax() - line.width;
        for (size_t k = line.begin; k < line.end; ++k) {
            const Char& c = chars[k];
            const float pixel = c.size / BitmapFont::kEm;
            if (!BitmapFont::IsBlank(c.codePoint)) {
                const Rect quad{x, baseline - BitmapFont::kDescent * pixel,
                                BitmapFont::kGlyphWidth * pixel, BitmapFont::kGlyphHeight * pixel};
                out.glyphs.push_back({RectCorners(quad), font.GlyphUV(c.codePoint), c.color});
            }
            x += Advance(c);
        }
        top -= line.maxSize * settings.lineSpacing;
    }
}

}  // namespace engine
