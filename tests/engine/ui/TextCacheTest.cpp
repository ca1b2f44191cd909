// What a text costs once drawn: nothing is laid out again or allocated until it changes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "TextTestSupport.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Outline.h"

namespace engine::test {
namespace {

// Adds six texts to the fixture's own label, so a frame draws seven; the tests pick them by index.
struct TextCacheFixture : TextFixture {
    std::vector<Text*> texts;

    // A menu's worth of texts in several scripts, one outlined, one with colour tags.
    void SetUp() override {
        const char* lines[] = {"Settings", "<color=#ffcc00>Level</color> 12", "العربية",
                               "日本語のテキスト", "ภาษาไทย", "Tiếng Việt"};
        float y = 800;
        for (const char* line : lines) {
            RectTransform* node =
                MakeRect("Line", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {900, 100}});
            Text* text = node->gameObject()->AddComponent<Text>();
            text->text = line;
            text->fontSize = 60;
            texts.push_back(text);
            y -= 150;
        }
        // The second line thus has both colour tags and an outline.
        texts[1]->gameObject()->AddComponent<Outline>();
        label->text = "01:58";
        label->fontSize = 60;
    }
};

TEST_F(TextCacheFixture, AFrameOfUnchangedTextsAllocatesNothing) {
    RenderSystem& render = RenderSystem::Current();
    // The first capture lays the texts out and fills the caches; only a later frame can be free of
    // allocations.
    render.Capture();
    render.Capture();  // every buffer at its size
    const uint64_t layouts = TextLayoutsMade();
    // Created after the warm-up, so that it counts the third capture alone.
    AllocationCounter allocations;
    render.Capture();
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(TextLayoutsMade(), layouts) << "nothing laid out again";
}

TEST_F(TextCacheFixture, ATextIsLaidOutAgainWhenWhatItDependsOnChanges) {
    RenderSystem& render = RenderSystem::Current();
    // Lays everything out once, so that the first case can expect no layouts at all.
    render.Capture();
    // The cases build on each other: "the same text again" expects 0 because the case before it
    // has already set "Options".
    const struct {
        const char* change;
        std::function<void()> apply;
        uint64_t layouts;
    } cases[] = {
        {"nothing", [] {}, 0},
        {"its text", [&] { texts[0]->text = "Options"; }, 1},
        {"the same text again", [&] { texts[0]->text = "Options"; }, 0},
        {"its size", [&] { texts[2]->fontSize = 61; }, 1},
        {"its alignment", [&] { texts[3]->alignment = TextAnchor::LowerRight; }, 1},
        {"its colour", [&] { texts[3]->color = Color::red(); }, 0},
        {"its rectangle", [&] { texts[4]->rectTransform()->SetSizeDelta({800, 100}); }, 1},
        {"the screen's scale", [&] { canvas->GetComponent<CanvasScaler>()->referenceResolution = {540, 960}; },
         texts.size() + 1},
    };
    for (const auto& c : cases) {
        c.apply();
        // Read after the change is applied, so the difference covers the step and the capture. A
        // new colour needs no layout, while a new screen scale affects the six texts and the
        // label, 7 in all.
        const uint64_t before = TextLayoutsMade();
        world.Step();  // the canvas takes the new scale
        render.Capture();
        EXPECT_EQ(TextLayoutsMade() - before, c.layouts) << c.change;
    }
}

TEST_F(TextCacheFixture, AChangedTextIsLaidOutAgainWithoutAllocatingOnceItsGlyphsAreCached) {
    // Together the three times contain all ten digits and the colon.
    for (const char* time : {"01:58", "23:47", "69:03"}) {  // every digit drawn once
        label->text = time;
        RenderSystem::Current().Capture();
    }
    const size_t rasterized = FontLibrary::Default().rasterizedCount();
    UIDrawList list;
    // Reserved up front so that adding five quads does not make the list itself allocate.
    list.quads.reserve(64);
    // This string has not been drawn before, so it needs a real layout, but its glyphs are in the
    // cache.
    label->text = "01:59";
    {
        // The inner scope keeps the counter to the one call being measured.
        AllocationCounter allocations;
        label->PopulateDrawList(list);
        EXPECT_EQ(allocations.count(), 0u);
    }
    EXPECT_EQ(list.quads.size(), 5u);
    EXPECT_EQ(FontLibrary::Default().rasterizedCount(), rasterized) << "no glyph drawn anew";
}

TEST_F(TextCacheFixture, TextsDrawTheSameAfterTheGlyphAtlasIsEmptied) {
    RenderSystem& render = RenderSystem::Current();
    label->text = "01:59";
    // Held by value, so the captures that follow cannot alter it.
    const RgbaImage before = render.Capture();
    // Moves the label off "01:59", so that setting it again below is a change that calls for a new
    // layout.
    label->text = "01:58";
    render.Capture();
    // Fill the atlas past its budget with bitmaps too large to share a page.
    FontLibrary& fonts = FontLibrary::Default();
    // As wide as a page allows with a gap on both sides, and one pixel over half its height, so
    // two can never stack on one page.
    const int width = GlyphAtlas::kPageWidth - 2 * GlyphAtlas::kGap, height = GlyphAtlas::kPageHeight / 2 + 1;
    const std::vector<uint8_t> large(static_cast<size_t>(width * height), 255);
    // Stops at the first page beyond kMaxPages, which leaves the atlas over its budget.
    while (fonts.atlas().pagesInUse() <= static_cast<size_t>(GlyphAtlas::kMaxPages))
        fonts.atlas().Add(large.data(), width, height, width);
    // Both counts are taken after the filling, so that they show only what the next capture
    // causes.
    const uint32_t generation = fonts.generation();
    const size_t rasterized = fonts.rasterizedCount();
    // The label draws first: its new layout empties the atlas, and every text after it is
    // laid out again.
    label->text = "01:59";
    const RgbaImage after = render.Capture();
    EXPECT_EQ(fonts.generation(), generation + 1);
    // "01:59" has five distinct glyphs, so more than 20 means that the other texts were rasterized
    // again too.
    EXPECT_GT(fonts.rasterizedCount(), rasterized + 20) << "the glyphs were drawn anew";
    // Equality of the whole image shows that no text still draws from its old place in the atlas.
    EXPECT_TRUE(after == before);
}

}  // namespace
}  // namespace engine::test
