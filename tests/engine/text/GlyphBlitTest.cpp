/*
 * Draws the same glyph with DrawGlyphQuad and with DrawTexturedQuad onto equal backgrounds and
 * requires identical images, the textured quad being the reference. One test keeps the glyph
 * upright at one texel per pixel and varies position, tint, clip and target alpha; the other
 * scales, turns or stencils it. Visible cases must also differ from the bare background, or two
 * functions that drew nothing would pass.
 */
#include "engine/text/GlyphBlit.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// A 13 x 9 bitmap with every kind of coverage: blank, full and partial, in no pattern.
AtlasSlot SampleGlyph(GlyphAtlas& atlas) {
    uint8_t bitmap[9][13];
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 13; ++column) {
            // In the first row, column 0 gives 0 and stays blank, and column 1 gives 91 and stays
            // partial. Row 1, column 2 gives 219, which becomes 255.
            const int v = (row * 37 + column * 91) % 256;
            bitmap[row][column] = static_cast<uint8_t>(v < 60 ? 0 : v > 200 ? 255 : v);
        }
    const AtlasSlot slot = atlas.Add(&bitmap[0][0], 13, 9, 13);
    // A neighbour inked to its edges, which a draw of the first must never show.
    const std::vector<uint8_t> ink(13 * 9, 255);
    // It is added after the sample, so the sample's slot must stay usable when the atlas takes in
    // more.
    atlas.Add(ink.data(), 13, 9, 13);
    return slot;
}

RgbaImage Background(bool translucent) {
    // At 40 x 30 the channel values reach at most 39 * 6 = 234 and 29 * 8 = 232, so none wraps. In
    // the translucent form every third column has alpha 120, which mixes both kinds of target
    // pixel in one draw.
    RgbaImage image(40, 30);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.Set(x, y, {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 8), 90,
                             static_cast<uint8_t>(translucent && x % 3 == 0 ? 120 : 255)});
    return image;
}

TEST(GlyphBlit, AGlyphAtItsOwnSizeDrawsExactlyAsTheTexturedQuadWould) {
    GlyphAtlas atlas;
    const AtlasSlot glyph = SampleGlyph(atlas);
    // Fractional positions test which pixels a quad covers. The clip spans x 8.2 to 14.2 and y 5.6
    // to 9.6, cutting the glyph on all four sides, and a glyph at x = 27 ends exactly at the
    // target's width of 40.
    const struct {
        const char* name;
        Vector2 at;
        Color tint;
        bool translucentTarget;
        std::optional<Rect> clip;
    } cases[] = {
        {"white on whole pixels", {5, 4}, Color::white(), false, std::nullopt},
        {"coloured at a fraction", {5.3f, 4.6f}, Color(0.9f, 0.45f, 0.05f), false, std::nullopt},
        {"translucent", {7.5f, 3.49f}, Color(0, 0, 0, 0.5f), false, std::nullopt},
        {"over a translucent target", {6.2f, 8.1f}, Color(0.2f, 0.8f, 1, 0.7f), true, std::nullopt},
        {"clipped", {5, 4}, Color::white(), false, Rect{8.2f, 5.6f, 6, 4}},
        {"partly off the target", {-4.4f, 24.3f}, Color::white(), false, std::nullopt},
        {"at the target's right edge", {27, 10}, Color::white(), false, std::nullopt},
        {"off the target", {100, 100}, Color::white(), false, std::nullopt},
    };
    for (const auto& c : cases) {
        // The quad has the bitmap's own 13 x 9 size, so no case here scales the glyph.
        const QuadCorners corners = RectCorners({c.at.x, c.at.y, 13, 9});
        RasterState state;
        state.clipRect = c.clip;
        RgbaImage expected = Background(c.translucentTarget), drawn = expected;
        DrawTexturedQuad(expected, corners, *glyph.page, glyph.uv, c.tint, state);
        DrawGlyphQuad(drawn, corners, *glyph.page, glyph.uv, c.tint, state);
        EXPECT_TRUE(drawn == expected) << c.name;
        // The glyph at (100, 100) is left out because it rightly changes nothing.
        if (c.at.x < 40) {
            EXPECT_FALSE(drawn == Background(c.translucentTarget)) << c.name << ": drew nothing";
        }
    }
}

TEST(GlyphBlit, ScaledTurnedOrStenciledGlyphsAreStillDrawn) {
    GlyphAtlas atlas;
    const AtlasSlot glyph = SampleGlyph(atlas);
    StencilBuffer stencil(40, 30);
    RasterState stenciled;
    // The state keeps a pointer to the stencil buffer, which therefore has to outlive the loop
    // below.
    stenciled.stencil = {&stencil, StencilCompare::Equal, 0, StencilOp::Keep};
    // The sides run along (-5, 9) and (13, 7), so no edge follows a pixel row or column.
    QuadCorners turned = {Vector2{10, 5}, Vector2{5, 14}, Vector2{18, 21}, Vector2{23, 12}};
    const struct {
        const char* name;
        QuadCorners corners;
        RasterState state;
    } cases[] = {
        {"twice the size", RectCorners({5, 4, 26, 18}), {}},
        {"turned", turned, {}},
        {"stenciled", RectCorners({5, 4, 13, 9}), stenciled},
    };
    for (const auto& c : cases) {
        RgbaImage expected = Background(false), drawn = expected;
        DrawTexturedQuad(expected, c.corners, *glyph.page, glyph.uv, Color::white(), c.state);
        DrawGlyphQuad(drawn, c.corners, *glyph.page, glyph.uv, Color::white(), c.state);
        EXPECT_TRUE(drawn == expected) << c.name;
        EXPECT_FALSE(drawn == Background(false)) << c.name;
    }
}

}  // namespace
}  // namespace engine
