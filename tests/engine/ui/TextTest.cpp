#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "UITestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/Outline.h"

namespace engine::test {
namespace {

using testing::World;

struct TextFixture : ::testing::Test {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Label", canvas->transform(),
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200}});
    Text* label = rt->gameObject()->AddComponent<Text>();

    size_t GlyphCount() {
        UIDrawList list;
        label->PopulateDrawList(list);
        return list.quads.size();
    }
    Rect GlyphBounds() {
        UIDrawList list;
        label->PopulateDrawList(list);
        Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
        for (const UIQuad& q : list.quads)
            for (const Vector2& c : q.corners) {
                min = Vector2::Min(min, c);
                max = Vector2::Max(max, c);
            }
        return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    }
};

TEST_F(TextFixture, PreferredWidthCountsCharactersNotTags) {
    label->fontSize = 20;  // 12 units per character
    const struct {
        const char* text;
        bool rich;
        float width;
    } cases[] = {
        {"Hello", true, 60},
        {"<color=#ff0000>He</color>llo", true, 60},
        {"<b>He</b>llo", true, 60},
        {"<b>He</b>llo", false, 12 * 12},
        {"<size=40>H</size>i", true, 24 + 12},
        {"<unknown>x", true, 10 * 12},
        {"ab\nabcd", true, 48},
        {"caf\xC3\xA9", true, 48},  // one character for the two bytes of é
    };
    for (const auto& c : cases) {
        label->text = c.text;
        label->supportRichText = c.rich;
        EXPECT_FLOAT_EQ(label->preferredWidth(), c.width) << c.text;
    }
}

TEST_F(TextFixture, WrapsAtSpacesAndTruncatesLinesThatDoNotFit) {
    label->fontSize = 10;  // 6 units per character, 10 per line
    rt->SetSizeDelta({50, 15});
    label->text = "aaa bbb ccc";
    EXPECT_FLOAT_EQ(label->preferredHeight(), 20);
    EXPECT_EQ(GlyphCount(), 6u) << "the second line does not fit";
    label->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(GlyphCount(), 9u);
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_FLOAT_EQ(label->preferredHeight(), 10);

    label->horizontalOverflow = HorizontalWrapMode::Wrap;
    label->text = "abcdefghijkl";  // a word longer than a line breaks inside
    EXPECT_FLOAT_EQ(label->preferredHeight(), 20);
}

TEST_F(TextFixture, AlignmentPlacesTheBlock) {
    label->fontSize = 50;
    label->text = "ABCD";  // 120 wide
    label->alignment = TextAnchor::MiddleCenter;
    Rect bounds = GlyphBounds();
    EXPECT_NEAR(bounds.xMin(), -60, 1e-3f);
    EXPECT_NEAR(bounds.xMax(), 60 - 5, 1e-3f) << "the last glyph's trailing gap is not drawn";
    label->alignment = TextAnchor::UpperRight;
    bounds = GlyphBounds();
    EXPECT_NEAR(bounds.xMax(), 300 - 5, 1e-3f);
    EXPECT_NEAR(bounds.yMax(), 100 - 5, 1e-3f)
        << "one font pixel of the em lies above the capitals";
    label->alignment = TextAnchor::LowerLeft;
    bounds = GlyphBounds();
    EXPECT_NEAR(bounds.xMin(), -300, 1e-3f);
    EXPECT_NEAR(bounds.yMin(), -100, 1e-3f);
}

size_t Count(const RgbaImage& frame, Rect area, Color32 color) {
    size_t n = 0;
    for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
            if (frame.Get(x, y) == color) ++n;
    return n;
}

const Color32 kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

TEST_F(TextFixture, DrawsGlyphsScaledAndABoxForOtherCharacters) {
    label->fontSize = 100;  // 10 screen pixels per font pixel
    label->text = "I";
    const RgbaImage& frame = RenderSystem::Current().Capture();
    // "I": three-pixel serifs on rows 0 and 6 round a one-pixel stem in column 2.
    const float left = 240, baseline = 1060 - 80;
    EXPECT_EQ(frame.Get(static_cast<int>(left + 25), static_cast<int>(baseline + 30)), kWhite);
    EXPECT_EQ(frame.Get(static_cast<int>(left + 5), static_cast<int>(baseline + 30)), kBlack);
    EXPECT_EQ(Count(frame, {left, baseline, 50, 70}, kWhite), (3u + 5u + 3u) * 100u);

    label->text = "\xE2\x98\x83";  // a snowman: not in the font
    const RgbaImage& boxed = RenderSystem::Current().Capture();
    EXPECT_EQ(Count(boxed, {left, baseline, 50, 70}, kWhite), (5u * 2u + 5u * 2u) * 100u);
    EXPECT_EQ(boxed.Get(static_cast<int>(left + 25), static_cast<int>(baseline + 35)), kBlack);
}

TEST_F(TextFixture, OutlineAndColourTagsDrawInTheirColours) {
    label->fontSize = 100;
    label->text = "<color=#00ff00>I</color>I";
    auto* outline = rt->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color::red();
    outline->effectDistance = {3, -3};
    const RgbaImage& frame = RenderSystem::Current().Capture();
    const float baseline = 980;
    EXPECT_EQ(frame.Get(265, static_cast<int>(baseline + 30)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(frame.Get(265 + 60, static_cast<int>(baseline + 30)), kWhite);
    EXPECT_EQ(frame.Get(265 - 7, static_cast<int>(baseline + 30)), (Color32{255, 0, 0, 255}))
        << "the outline shows beside the stem";
    EXPECT_EQ(frame.Get(265 - 30, static_cast<int>(baseline + 30)), kBlack);
}

}  // namespace
}  // namespace engine::test
