/*
 * Checks the software rasterizer that fills and textures quads in an RgbaImage. A quad gives
 * pixels whose centres it covers; clip rectangle, alpha cutoff and stencil test then decide which
 * of them are kept, and the survivors are blended over the image. RasterState carries those
 * settings for one draw, while the stencil buffer outlives it and lets one draw mask the next. The
 * tests count exact colours, so a pixel that is missed or blended twice shows up.
 */
#include "engine/render/Raster.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};

// Compares all four channels exactly; each match adds one, since the comparison converts to 0 or
// 1.
int CountColor(const RgbaImage& image, Color32 color) {
    int n = 0;
    for (Color32 p : image.pixels()) n += p == color;
    return n;
}

TEST(RasterTest, FillQuadCoversPixelsWhoseCentresAreInside) {
    RgbaImage image(10, 10, kBlack);
    FillQuad(image, RectCorners({2, 3, 4, 2}), Color::red());
    EXPECT_EQ(CountColor(image, kRed), 8);
    EXPECT_EQ(image.Get(2, 3), kRed);
    EXPECT_EQ(image.Get(5, 4), kRed);
    EXPECT_EQ(image.Get(6, 4), kBlack);
    EXPECT_EQ(image.Get(2, 5), kBlack);
    EXPECT_EQ(image.Get(1, 3), kBlack);
}

// Half-transparent white over black gives 128. A pixel taken by both quads would come out
// brighter, near 192, and one taken by neither would stay 0. In the second case the shared edge is
// slanted and the two quads wind in opposite directions, so coverage must not depend on corner
// order.
TEST(RasterTest, QuadsSharingAnEdgeBlendEachPixelOnce) {
    // Two half-transparent quads side by side, one rotated corner order: no seam is darker.
    struct Case {
        QuadCorners left, right;
    };
    const Case cases[] = {
        {RectCorners({0, 0, 5.3f, 8}), RectCorners({5.3f, 0, 4.7f, 8})},
        {{Vector2{0, 0}, {0, 8}, {7, 8}, {4, 0}}, {Vector2{4, 0}, {10, 0}, {10, 8}, {7, 8}}},
    };
    for (const Case& c : cases) {
        RgbaImage image(10, 8, kBlack);
        FillQuad(image, c.left, Color(1, 1, 1, 0.5f));
        FillQuad(image, c.right, Color(1, 1, 1, 0.5f));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(image.Get(x, y), (Color32{128, 128, 128, 255})) << x << "," << y;
    }
}

TEST(RasterTest, RotatedQuadCoversItsArea) {
    RgbaImage image(40, 40, kBlack);
    // A 20 x 20 square turned 45 degrees about (20, 20).
    const float h = 14.1421356f;
    FillQuad(image, {Vector2{20 - h, 20}, {20, 20 + h}, {20 + h, 20}, {20, 20 - h}}, Color::red());
    EXPECT_NEAR(CountColor(image, kRed), 400, 25);  // lattice rounding at the tips
    EXPECT_EQ(image.Get(20, 20), kRed);
    EXPECT_EQ(image.Get(3, 3), kBlack);
    // The top tip ends at y = 34.14, below this pixel's centre at 34.5.
    EXPECT_EQ(image.Get(20, 34), kBlack);
}

// Colours are not premultiplied, so the result is divided by its own alpha. In the last case the
// alpha is 128 + 128 * 127 / 255, about 192; red is then 255 * 128 / 192 = 170, and blue gets the
// remaining 85. Over a fully transparent pixel the source colour comes through undarkened.
TEST(RasterTest, BlendSourceOver) {
    struct Case {
        Color32 dst, src, expected;
    };
    const Case cases[] = {
        {{0, 0, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}},
        {{0, 0, 255, 255}, {255, 0, 0, 0}, {0, 0, 255, 255}},
        {{0, 0, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}},
        {{0, 0, 0, 0}, {255, 0, 0, 128}, {255, 0, 0, 128}},
        {{0, 0, 255, 128}, {255, 0, 0, 128}, {170, 0, 85, 192}},
    };
    for (const Case& c : cases) EXPECT_EQ(BlendSourceOver(c.dst, c.src), c.expected) << c.src;
}

// Four different colours, so a single pixel tells which texel was sampled.
RgbaImage Checker2x2() {
    RgbaImage tex(2, 2);
    tex.Set(0, 0, {255, 0, 0, 255});
    tex.Set(1, 0, {0, 255, 0, 255});
    tex.Set(0, 1, {0, 0, 255, 255});
    tex.Set(1, 1, {255, 255, 255, 255});
    return tex;
}

TEST(RasterTest, TexturedQuadMapsTexelsAndMirrorsWithNegativeUv) {
    const RgbaImage tex = Checker2x2();
    RgbaImage image(4, 4, kBlack);
    DrawTexturedQuad(image, RectCorners({0, 0, 4, 4}), tex, {0, 0, 1, 1}, Color::white());
    EXPECT_EQ(image.Get(0, 0), tex.Get(0, 0));
    EXPECT_EQ(image.Get(1, 1), tex.Get(0, 0));
    EXPECT_EQ(image.Get(3, 0), tex.Get(1, 0));
    EXPECT_EQ(image.Get(0, 3), tex.Get(0, 1));
    EXPECT_EQ(image.Get(3, 3), tex.Get(1, 1));

    // A negative width runs u from 1 down to 0. Pixel 0 has its centre at u = 0.875 and so takes
    // texel 1. The texels are opaque, so this draw fully replaces the first.
    DrawTexturedQuad(image, RectCorners({0, 0, 4, 4}), tex, {1, 0, -1, 1}, Color::white());
    EXPECT_EQ(image.Get(0, 0), tex.Get(1, 0));
    EXPECT_EQ(image.Get(3, 3), tex.Get(0, 1));
}

TEST(RasterTest, TexturedQuadUsesUvSubRectAndTint) {
    const RgbaImage tex = Checker2x2();
    RgbaImage image(4, 4, kBlack);
    // Only the top-right texel (white), tinted half-transparent red.
    DrawTexturedQuad(image, RectCorners({0, 0, 4, 4}), tex, {0.5f, 0.5f, 0.5f, 0.5f},
                     Color(1, 0, 0, 0.5f));
    EXPECT_EQ(CountColor(image, {128, 0, 0, 255}), 16);
}

// The trapezoid is 16 wide at the bottom, 8 at the top and 16 high, so its area is (16 + 8) / 2 *
// 16 = 192 pixels.
TEST(RasterTest, NonParallelogramQuadIsTwoTrianglesWithoutGaps) {
    RgbaImage tex(1, 1, {0, 255, 0, 255});
    RgbaImage image(20, 20, kBlack);
    DrawTexturedQuad(image, {Vector2{2, 2}, {6, 18}, {14, 18}, {18, 2}}, tex, {0, 0, 1, 1},
                     Color(1, 1, 1, 0.5f));
    // Every covered pixel blended once: the same colour everywhere, no doubled diagonal.
    int covered = 0;
    for (Color32 p : image.pixels()) {
        if (p == kBlack) continue;
        ++covered;
        ASSERT_EQ(p, (Color32{0, 128, 0, 255}));
    }
    EXPECT_NEAR(covered, 192, 10);
}

TEST(RasterTest, ClipRectLimitsTouchedPixels) {
    RgbaImage image(10, 10, kBlack);
    RasterState state;
    // Position and size, not two corners: columns 3 to 4 and rows 3 to 7, ten pixels.
    state.clipRect = Rect{3, 3, 2, 5};
    FillQuad(image, RectCorners({0, 0, 10, 10}), Color::red(), state);
    EXPECT_EQ(CountColor(image, kRed), 10);
    EXPECT_EQ(image.Get(3, 3), kRed);
    EXPECT_EQ(image.Get(4, 7), kRed);
    EXPECT_EQ(image.Get(5, 7), kBlack);
    EXPECT_EQ(image.Get(4, 8), kBlack);
}

// A clip rectangle with NaN lets nothing through. A huge one must be limited to the image before
// it becomes integers, since converting a float beyond the int range is undefined in C++.
TEST(RasterTest, NonFiniteOrHugeClipRectsAreSafe) {
    RgbaImage image(4, 4, kBlack);
    RasterState state;
    state.clipRect = Rect{NAN, 0, 4, 4};
    FillQuad(image, RectCorners({0, 0, 4, 4}), Color::red(), state);
    EXPECT_EQ(CountColor(image, kRed), 0);
    state.clipRect = Rect{-1e30f, -1e30f, 2e30f, 2e30f};
    FillQuad(image, RectCorners({0, 0, 4, 4}), Color::red(), state);
    EXPECT_EQ(CountColor(image, kRed), 16);
}

TEST(RasterTest, StencilWriteThenTestInsideAndOutside) {
    RgbaImage image(10, 1, kBlack);
    StencilBuffer stencil(10, 1);
    RasterState write;
    // The first draw only marks columns 0 to 3 with the value 1; the image stays black.
    write.colorWrite = false;
    write.stencil = {&stencil, StencilCompare::Always, 1, StencilOp::Replace};
    FillQuad(image, RectCorners({0, 0, 4, 1}), Color::white(), write);
    EXPECT_EQ(CountColor(image, kBlack), 10);
    EXPECT_EQ(stencil.Get(3, 0), 1);
    EXPECT_EQ(stencil.Get(4, 0), 0);

    RasterState inside;
    // The reference stands on the left of the comparison: 1 <= 1 passes on marked pixels and 1 <=
    // 0 fails elsewhere. Red covers columns 2 to 9 but shows only in 2 and 3.
    inside.stencil = {&stencil, StencilCompare::LessEqual, 1, StencilOp::Keep};
    FillQuad(image, RectCorners({2, 0, 8, 1}), Color::red(), inside);
    RasterState outside;
    // The opposite test, 1 > 0, passes only on unmarked pixels, so green from columns 0 to 5 shows
    // only in 4 and 5. Keep leaves the marks as they were for both draws.
    outside.stencil = {&stencil, StencilCompare::Greater, 1, StencilOp::Keep};
    FillQuad(image, RectCorners({0, 0, 6, 1}), Color::green(), outside);

    const Color32 green = Color::green();
    const Color32 expected[] = {kBlack, kBlack, kRed,   kRed,   green,
                                green,  kBlack, kBlack, kBlack, kBlack};
    for (int x = 0; x < 10; ++x) EXPECT_EQ(image.Get(x, 0), expected[x]) << x;
}

// Alpha 40 is about 0.16 and falls under the cutoff of 0.5, while 200 is about 0.78 and passes. A
// discarded pixel must not write the stencil either, or a sprite mask would take the shape of its
// quad instead of its picture.
TEST(RasterTest, AlphaCutoffDiscardsFaintFragmentsFromStencilToo) {
    RgbaImage tex(2, 1);
    tex.Set(0, 0, {255, 255, 255, 40});
    tex.Set(1, 0, {255, 255, 255, 200});
    RgbaImage image(2, 1, kBlack);
    StencilBuffer stencil(2, 1);
    RasterState state;
    state.alphaCutoff = 0.5f;
    state.colorWrite = false;
    state.stencil = {&stencil, StencilCompare::Always, 7, StencilOp::Replace};
    DrawTexturedQuad(image, RectCorners({0, 0, 2, 1}), tex, {0, 0, 1, 1}, Color::white(), state);
    EXPECT_EQ(stencil.Get(0, 0), 0);
    EXPECT_EQ(stencil.Get(1, 0), 7);
}

TEST(RasterTest, QuadsOutsideOrDegenerateOrNonFiniteDrawNothing) {
    RgbaImage image(8, 8, kBlack);
    FillQuad(image, RectCorners({-20, -20, 5, 5}), Color::red());
    FillQuad(image, RectCorners({2, 2, 0, 4}), Color::red());
    FillQuad(image, {Vector2{0, 0}, {NAN, 8}, {8, 8}, {8, 0}}, Color::red());
    FillQuad(image, {Vector2{-1e30f, -1e30f}, {-1e30f, 4}, {1e30f, 4}, {1e30f, -1e30f}},
             Color::red());
    // The huge quad ends at y = 4, so it fills four rows of eight pixels. The quads outside, of
    // zero width and with NaN add nothing.
    EXPECT_EQ(CountColor(image, kRed), 32);  // only the huge quad, clamped to the image
}

}  // namespace
}  // namespace engine
