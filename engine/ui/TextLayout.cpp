/*
 * Turns a string into positioned glyph quads in stages: tags are read into characters, characters
 * are shaped into lines, the lines that fit are chosen, and their glyphs are placed from the top
 * down. The stages share one static scratch object, so a layout must finish before another begins.
 * Glyph bitmaps are requested from the atlas only while placing, so dropped lines ask for none.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

/// From a line's top to its baseline, in ems of its largest size.
constexpr float kBaseline = 0.8f;

// Reused by every layout (the engine lays text out on the main thread only).
struct LayoutScratch {
    RichTextCharacters characters;
    TextShaper shaper;
};

LayoutScratch& Scratch() {
    static LayoutScratch scratch;
    return scratch;
}

uint64_t layoutsMade = 0;

int PixelSizeOf(float size, float pixelsPerUnit) {
    const float pixels = size * pixelsPerUnit;
    // Written as a negation so that NaN also gives 1. The result is never below 1, which keeps the
    // later division by it valid.
    if (!(pixels >= 1.0f)) return 1;
    return std::min(FontFace::kMaxPixelSize, static_cast<int>(std::lround(pixels)));
}

}  // namespace

uint32_t CurrentGlyphGeneration() {
    return FontLibrary::Default().generation();
}

uint64_t TextLayoutsMade() {
    return layoutsMade;
}

void LayOutText(const std::string& text, const TextSettings& settings, const Rect& rect,
                TextLayoutResult& out) {
    ++layoutsMade;
    FontLibrary& fonts = FontLibrary::Default();
    fonts.BeginLayout();
    out.glyphs.clear();
    out.width = 0;
    out.height = 0;
    // Read before any glyph is requested: if the generation moves on during this layout, the
    // result already counts as outdated for Text.
    out.generation = fonts.generation();

    LayoutScratch& scratch = Scratch();
    const auto defaultSize = static_cast<float>(settings.fontSize);
    ReadRichText(text, defaultSize, settings.richText, scratch.characters);
    scratch.shaper.Shape({scratch.characters.codePoints, scratch.characters.sizes, defaultSize,
                          settings.horizontalOverflow == HorizontalWrapMode::Wrap, rect.width});
    const std::vector<ShapedLine>& lines = scratch.shaper.lines();

    size_t kept = 0;
    float keptHeight = 0;
    for (const ShapedLine& line : lines) {
        const float height = line.maxSize * settings.lineSpacing;
        out.width = std::max(out.width, line.width);
        out.height += height;
        const bool fits = settings.verticalOverflow == VerticalWrapMode::Overflow ||
                          keptHeight + height <= rect.height + 1e-3f;
        // Comparing kept with the line's index keeps an unbroken run from the top. In a rectangle
        // 50 high with lines of 20, 40 and 20, the second is dropped, and the third is dropped too
        // although 40 would fit.
        if (fits && kept == static_cast<size_t>(&line - lines.data())) {
            ++kept;
            keptHeight += height;
        }
    }

    // Relies on the declaration order of TextAnchor: LowerCenter is 7, giving column 1 and row 2.
    const int anchor = static_cast<int>(settings.alignment);
    const int column = anchor % 3, row = anchor / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // Rows align by keptHeight, so truncated text is placed by what is drawn. With the centre at y
    // = 0 and 40 kept, the middle row starts at 20.
    float top = rect.yMax();
    if (row == 1)
        top = rect.center().y + keptHeight * 0.5f;
    else if (row == 2)
        top = rect.yMin() + keptHeight;

    const std::vector<ShapedGlyph>& glyphs = scratch.shaper.glyphs();
    for (size_t l = 0; l < kept; ++l) {
        const ShapedLine& line = lines[l];
        const float baseline = top - line.maxSize * kBaseline;
        float x = rect.xMin();
        if (column == 1)
            x = rect.center().x - line.width * 0.5f;
        else if (column == 2)
            x = rect.xMax() - line.width;
        for (uint32_t g = line.glyphBegin; g < line.glyphEnd; ++g) {
            const ShapedGlyph& shaped = glyphs[g];
            const int pixelSize = PixelSizeOf(shaped.size, settings.pixelsPerUnit);
            const GlyphBitmap& bitmap = shaped.face->Glyph(shaped.glyph, pixelSize, fonts.atlas());
            if (!bitmap.slot.page) continue;  // draws nothing, as a space
            // Local units per bitmap pixel: the bitmap is stretched to the exact size when its
            // pixel size was rounded or capped.
            const float unit = shaped.size / static_cast<float>(pixelSize);
            // y points up, so the quad's lower edge is top minus height: a top of 10 and a height
            // of 12 put it 2 bitmap pixels below the baseline. Size 14 at 1.5 pixels per unit is
            // rasterized at 21, making unit 2/3.
            const Rect quad{x + shaped.x + static_cast<float>(bitmap.left) * unit,
                            baseline + shaped.y +
                                static_cast<float>(bitmap.top - bitmap.height) * unit,
                            static_cast<float>(bitmap.width) * unit,
                            static_cast<float>(bitmap.height) * unit};
            out.glyphs.push_back({RectCorners(quad), bitmap.slot.page, bitmap.slot.uv,
                                  scratch.characters.colors[shaped.character], shaped.glyph,
                                  shaped.character});
        }
        // Spacing changes the step but not the baseline. At size 10 and spacing 2 the baseline is
        // 8 below the top and the next line starts 20 below it.
        top -= line.maxSize * settings.lineSpacing;
    }
}

}  // namespace engine
