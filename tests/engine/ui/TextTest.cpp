/*
 * Checks how a Text measures, wraps, aligns and draws its string. Measuring tests compare the
 * label's preferred size with that of simpler strings, so they need no fixed widths for the font.
 * Placement tests read the bounds of the label's quads in local units, and drawing tests move
 * those bounds to the screen and sample the captured frame there.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "engine/ui/Outline.h"

namespace engine::test {
namespace {

// Borrows the label to measure another string at its current font size, then restores its text and
// rich-text flag, so it can be called in the middle of a test. Despite the name, tags are honoured
// when rich is true.
float PlainWidth(Text& label, const std::string& text, bool rich) {
    const std::string kept = label.text;
    const bool keptRich = label.supportRichText;
    label.text = text;
    label.supportRichText = rich;
    const float width = label.preferredWidth();
    label.text = kept;
    label.supportRichText = keptRich;
    return width;
}

TEST_F(TextFixture, PreferredWidthCountsCharactersNotTags) {
    label->fontSize = 20;
    const struct {
        const char* text;
        bool rich;
        // Measured with rich text off, so tags that the layout must keep, such as <unknown>, count
        // as plain characters here too. For a text of several lines the widest one decides.
        const char* sameWidthAs;  // drawn plain
    } cases[] = {
        {"<color=#ff0000>He</color>llo", true, "Hello"},
        {"<b>He</b>llo", true, "Hello"},
        {"<i>Hello</i>", true, "Hello"},
        {"<unknown>x", true, "<unknown>x"},
        {"He</color>llo", true, "He</color>llo"},  // closes nothing: kept as written
        {"ab\nabcd", true, "abcd"},
        {"A\tB", true, "A B"},
    };
    for (const auto& c : cases) {
        label->text = c.text;
        label->supportRichText = c.rich;
        EXPECT_NEAR(label->preferredWidth(), PlainWidth(*label, c.sameWidthAs, false), 1e-3f)
            << c.text;
    }
    // The seven characters of the tags must add more than one em, 20 units.
    EXPECT_GT(PlainWidth(*label, "<b>He</b>llo", false), PlainWidth(*label, "Hello", false) + 20)
        << "without rich text the tags are text";
    // The tag gives an absolute size: 40 against the label's 20 doubles the width. After the
    // closing tag the i returns to 20, so the widths simply add up.
    const float big = PlainWidth(*label, "<size=40>H</size>", true);
    EXPECT_NEAR(big, 2 * PlainWidth(*label, "H", false), 0.05f) << "a size tag scales its text";
    EXPECT_NEAR(PlainWidth(*label, "<size=40>H</size>i", true),
                big + PlainWidth(*label, "i", false), 0.05f);
}

TEST_F(TextFixture, WrapsAtSpacesAndTruncatesLinesThatDoNotFit) {
    label->fontSize = 10;  // lines 10 high
    const float twoWords = PlainWidth(*label, "aaa bbb", false);
    // Wide enough for "aaa bbb" but not for the third word, and 15 high, which holds one line of
    // 10 but not two.
    rt->SetSizeDelta({twoWords + 1, 15});
    label->text = "aaa bbb ccc";
    // The preferred height counts both lines, even though the box cuts the second one off.
    EXPECT_FLOAT_EQ(label->preferredHeight(), 20);
    // Six letters; the space has no quad.
    EXPECT_EQ(GlyphCount(), 6u) << "the second line does not fit";
    label->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(GlyphCount(), 9u);
    // Quads 6 to 8 are the letters of ccc, which must lie below the first six, give or take a
    // unit.
    EXPECT_LT(GlyphBounds(6).yMax(), GlyphBounds(0, 6).yMin() + 1) << "ccc is on the next line";
    // Without wrapping all three words share one line, whatever the width of the box.
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_FLOAT_EQ(label->preferredHeight(), 10);

    label->horizontalOverflow = HorizontalWrapMode::Wrap;
    label->text = "abcdefghijkl";  // a word longer than a line breaks inside
    // Eight letters fit and the other four go to a second line. PlainWidth restores the label's
    // text, so measuring here does not disturb the string under test.
    rt->SetSizeDelta({PlainWidth(*label, "abcdefgh", false) + 0.5f, 100});
    EXPECT_FLOAT_EQ(label->preferredHeight(), 20);
    EXPECT_EQ(GlyphCount(), 12u) << "no character is lost at the break";
}

TEST_F(TextFixture, AlignmentPlacesTheBlock) {
    label->fontSize = 50;
    label->text = "ABCD";
    // The label's box is 600 by 200 around the origin, so its edges are at x -300 and 300 and y
    // -100 and 100.
    const float width = label->preferredWidth();
    const float side = 0.15f * 50;  // what a capital's side bearing may leave blank
    label->alignment = TextAnchor::MiddleCenter;
    Rect bounds = GlyphBounds();
    EXPECT_NEAR(bounds.xMin(), -width / 2, side);
    EXPECT_NEAR(bounds.xMax(), width / 2, side);
    // The 50-high line is centred, so its top is at 25 and its baseline at 25 - 40 = -15. Half a
    // capital's height, 18, puts the centre at 3.
    EXPECT_NEAR(bounds.center().y, 25 - 0.8f * 50 + 0.36f * 50, 2)
        << "the capitals stand on a baseline 0.8 em below the line's top";
    label->alignment = TextAnchor::UpperRight;
    bounds = GlyphBounds();
    EXPECT_NEAR(bounds.xMax(), 300, side);
    EXPECT_LE(bounds.xMax(), 300);
    // The line's top is the box's top, so the baseline is at 100 - 40 = 60.
    EXPECT_NEAR(bounds.yMin(), 100 - 0.8f * 50, 1) << "the capitals sit on the baseline";
    EXPECT_LE(bounds.yMax(), 100);
    label->alignment = TextAnchor::LowerLeft;
    bounds = GlyphBounds();
    EXPECT_NEAR(bounds.xMin(), -300, side);
    EXPECT_GE(bounds.xMin(), -300);
    // The line's bottom is the box's bottom; the baseline lies 0.2 em above it, at -90.
    EXPECT_NEAR(bounds.yMin(), -100 + 0.2f * 50, 1);
}

// White text on black: the pixels' summed brightness is the area the glyphs cover.
float Ink(const RgbaImage& frame, Rect area) {
    // One channel is enough, since white on black has equal ones. Partly covered pixels add their
    // fraction, and those outside the frame are skipped.
    float ink = 0;
    for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
            if (frame.Contains(x, y)) ink += frame.Get(x, y).r / 255.0f;
    return ink;
}

const Color32 kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// Canvas units are screen pixels, so moving the origin to the screen's centre is the whole
// conversion.
Rect OnScreen(Rect local) {
    return {local.x + TextFixture::kCentreX, local.y + TextFixture::kCentreY, local.width,
            local.height};
}

TEST_F(TextFixture, DrawsGlyphsAtTheirSizeAndTheMissingGlyphBoxForCharactersNoFontHas) {
    label->alignment = TextAnchor::MiddleCenter;
    label->text = "I";
    label->fontSize = 100;
    Rect glyph = OnScreen(GlyphBounds());
    const RgbaImage& frame = RenderSystem::Current().Capture();
    EXPECT_EQ(frame.Get(static_cast<int>(glyph.center().x), static_cast<int>(glyph.center().y)),
              kWhite);
    // Twenty pixels left of the glyph, the background must be untouched.
    EXPECT_EQ(frame.Get(static_cast<int>(glyph.xMin()) - 20, static_cast<int>(glyph.center().y)),
              kBlack);
    const float large = Ink(frame, glyph);
    EXPECT_GT(large, 0.3f * glyph.width * glyph.height);
    EXPECT_NEAR(glyph.height, 0.714f * 100, 2) << "a capital is about 0.71 em tall";

    label->fontSize = 50;
    glyph = OnScreen(GlyphBounds());
    const float small = Ink(RenderSystem::Current().Capture(), glyph);
    // Ink is an area, so it falls with the square of the size.
    EXPECT_NEAR(large / small, 4.0f, 0.4f) << "half the size, a quarter of the ink";

    // U+0378 is unassigned: no font has it, so the first font's missing-glyph box stands in.
    label->fontSize = 100;
    label->text = "\xCD\xB8";
    // Laid out separately to read the glyph's number, which the checks on the label's quads do not
    // give.
    const TextLayoutResult boxed = LaidOut(label->text, 100);
    ASSERT_EQ(boxed.glyphs.size(), 1u);
    EXPECT_EQ(boxed.glyphs[0].glyph, 0u);
    glyph = OnScreen(GlyphBounds());
    EXPECT_GT(Ink(RenderSystem::Current().Capture(), glyph), 100) << "the box is drawn";

    // Devanagari is in none of the chain's faces, but another installed font has it.
    const TextLayoutResult ka = LaidOut("\xE0\xA4\x95", 100);
    ASSERT_EQ(ka.glyphs.size(), 1u);
    EXPECT_NE(ka.glyphs[0].glyph, 0u);
}

TEST_F(TextFixture, OutlineAndColourTagsDrawInTheirColours) {
    label->fontSize = 100;
    label->text = "<color=#00ff00>I</color>I";
    // Read before the outline is added, so quads 0 and 1 are the two letters themselves.
    const Rect first = OnScreen(GlyphBounds(0, 1)), second = OnScreen(GlyphBounds(1, 2));
    auto* outline = rt->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color::red();
    outline->effectDistance = {3, -3};
    const RgbaImage& frame = RenderSystem::Current().Capture();
    const int y = static_cast<int>(first.center().y);
    EXPECT_EQ(frame.Get(static_cast<int>(first.center().x), y), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(frame.Get(static_cast<int>(second.center().x), y), kWhite);
    // The bounds may include blank space beside the letter, so walk right to the first pixel of
    // full green, stopping at the letter's centre at the latest.
    int stem = static_cast<int>(first.xMin());
    while (stem < first.center().x && frame.Get(stem, y).g < 255) ++stem;
    // Two pixels left of the stem lies within the outline's distance of 3.
    EXPECT_EQ(frame.Get(stem - 2, y), (Color32{255, 0, 0, 255}))
        << "the outline shows beside the stem";
    // Thirty pixels out is well beyond the outline, so the background shows.
    EXPECT_EQ(frame.Get(static_cast<int>(first.xMin()) - 30, y), kBlack);
}

}  // namespace
}  // namespace engine::test
