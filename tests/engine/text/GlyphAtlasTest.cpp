/*
 * Checks how coverage bitmaps are packed into shared page images, which bitmaps are refused, and
 * how pages are recycled. Add copies a bitmap and returns a slot holding a page pointer and a uv
 * rectangle, which the tests turn back into texel positions to read the page. Reclaim acts only
 * once more pages are in use than the budget allows; it then blanks them, so slots handed out
 * earlier no longer show their glyphs.
 */
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The texel of an atlas slot at (column, row), rows counted from the bitmap's top.
uint8_t CoverageAt(const AtlasSlot& slot, int column, int row) {
    const RgbaImage& page = *slot.page;
    const int x = static_cast<int>(slot.uv.xMin() * static_cast<float>(page.width())) + column;
    // Page rows count upward, so the bitmap's top row lies just below yMax. With yMax at texel 2,
    // top is 1 and row 1 reads y = 0.
    const int top = static_cast<int>(slot.uv.yMax() * static_cast<float>(page.height())) - 1;
    return page.Get(x, top - row).a;
}

TEST(GlyphAtlas, CopiesBitmapsTopRowUpWithoutOverlapOrBleeding) {
    GlyphAtlas atlas;
    // 3 x 2 bitmaps, each texel numbered; the pitch is wider than the bitmap.
    std::vector<AtlasSlot> slots;
    for (int n = 0; n < 600; ++n) {
        // The value runs from 1 to 200 and repeats, never 0, so a copied top row can't be mistaken
        // for blank texels. Slot 7 gets 1 + 7 = 8.
        const uint8_t base = static_cast<uint8_t>(1 + n % 200);
        // The fourth column is padding. A copy that stepped by the width 3 instead of the pitch 4
        // would start the second row on a padding 0.
        const uint8_t bitmap[2][4] = {{base, base, base, 0}, {255, 254, 253, 0}};
        slots.push_back(atlas.Add(&bitmap[0][0], 3, 2, 4));
    }
    for (const AtlasSlot& slot : slots) {
        ASSERT_NE(slot.page, nullptr);
        // The colour channels stay white and only alpha carries coverage, so a tint alone decides
        // a glyph's colour.
        EXPECT_EQ(slot.page->Get(static_cast<int>(slot.uv.xMin() * GlyphAtlas::kPageWidth),
                                 static_cast<int>(slot.uv.yMin() * GlyphAtlas::kPageHeight))
                      .r,
                  255)
            << "white texels";
    }
    EXPECT_EQ(CoverageAt(slots[7], 0, 0), 8);
    EXPECT_EQ(CoverageAt(slots[7], 2, 1), 253) << "the bitmap's bottom row is lowest";
    for (size_t a = 0; a < slots.size(); ++a)
        for (size_t b = a + 1; b < slots.size(); ++b) {
            const Rect& p = slots[a].uv;
            const Rect& q = slots[b].uv;
            // Blank texels between neighbours: a lookup at an edge, or a group of four texels
            // run past a glyph's right edge, never reads another.
            const float gapX = static_cast<float>(GlyphAtlas::kGap) / GlyphAtlas::kPageWidth;
            const float gapY = static_cast<float>(GlyphAtlas::kGap) / GlyphAtlas::kPageHeight;
            // One axis with a full gap, in either order, is enough to separate two slots; the
            // small term absorbs float rounding in the uv values.
            const bool apart = p.xMax() + gapX <= q.xMin() + 1e-6f ||
                               q.xMax() + gapX <= p.xMin() + 1e-6f ||
                               p.yMax() + gapY <= q.yMin() + 1e-6f ||
                               q.yMax() + gapY <= p.yMin() + 1e-6f;
            ASSERT_TRUE(apart || slots[a].page != slots[b].page) << a << " and " << b;
        }
}

TEST(GlyphAtlas, EmptyAndOversizedBitmapsGetNoPage) {
    GlyphAtlas atlas;
    const uint8_t one = 255;
    EXPECT_EQ(atlas.Add(&one, 0, 0, 0).page, nullptr);
    std::vector<uint8_t> wide(static_cast<size_t>(GlyphAtlas::kPageWidth), 255);
    // A bitmap as wide as the page leaves no room for gaps and is refused, while the next test's
    // width, smaller by two gaps, is accepted.
    EXPECT_EQ(atlas.Add(wide.data(), GlyphAtlas::kPageWidth, 1, GlyphAtlas::kPageWidth).page,
              nullptr);
    // A refused bitmap must not open a page either.
    EXPECT_EQ(atlas.pagesInUse(), 0u);
}

TEST(GlyphAtlas, PastItsBudgetItEmptiesThePagesForReuseAndRaisesTheGeneration) {
    GlyphAtlas atlas;
    // Bitmaps too large for two to share a page: one page each.
    const int width = GlyphAtlas::kPageWidth - 2 * GlyphAtlas::kGap, height = GlyphAtlas::kPageHeight / 2 + 1;
    std::vector<uint8_t> bitmap(static_cast<size_t>(width * height), 200);
    const auto add = [&] { return atlas.Add(bitmap.data(), width, height, width); };
    std::vector<const RgbaImage*> pages;
    for (int n = 0; n < GlyphAtlas::kMaxPages; ++n) pages.push_back(add().page);
    EXPECT_NE(pages[0], pages[1]);
    EXPECT_FALSE(atlas.Reclaim()) << "within the budget";
    EXPECT_EQ(atlas.generation(), 0u);
    // Add goes past the budget rather than fail or recycle, so slots stay valid until Reclaim is
    // called.
    const AtlasSlot extra = add();
    EXPECT_EQ(atlas.pagesInUse(), static_cast<size_t>(GlyphAtlas::kMaxPages) + 1);
    EXPECT_TRUE(atlas.Reclaim());
    EXPECT_EQ(atlas.generation(), 1u);
    EXPECT_EQ(atlas.pagesInUse(), 1u);
    // The slot's page can still be read after Reclaim: the image is kept and only its texels are
    // cleared.
    EXPECT_EQ(extra.page->Get(static_cast<int>(extra.uv.xMin() * GlyphAtlas::kPageWidth),
                              static_cast<int>(extra.uv.yMin() * GlyphAtlas::kPageHeight))
                  .a,
              0)
        << "emptied";
    EXPECT_FALSE(atlas.Reclaim()) << "emptied pages are within the budget again";
    EXPECT_EQ(add().page, pages[0]) << "the first page is reused";
}

}  // namespace
}  // namespace engine
