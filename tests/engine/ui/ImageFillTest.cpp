/*
 * Checks the shapes that a partly filled image is cut into, first as geometry and then as drawn
 * pixels. The geometry test works in a unit square with y pointing up and compares the area of the
 * quads and one point on either side of the fill's edge. The pixel tests draw a 400x400 image in
 * the centre of the screen, capture the frame and count exact colours. Area and CountPixels
 * measure how much is filled, while Covers and the split of the screen into halves show where.
 */
#include "engine/ui/ImageFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "UITestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;
using Method = Image::FillMethod;

// Sums the quads' areas with the shoelace formula. The absolute value accepts either winding, and
// a quad with two equal corners counts as a triangle. Overlapping quads are counted twice, so a
// wrong overlap shows up as too large an area.
float Area(const std::vector<QuadCorners>& shapes) {
    float total = 0;
    for (const QuadCorners& q : shapes) {
        float twice = 0;
        for (size_t i = 0; i < 4; ++i)
            twice += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
        total += std::fabs(twice) * 0.5f;
    }
    return total;
}

// Tells whether a point lies in at least one of the quads, which must be convex. The cross
// product's sign says on which side of an edge the point is; a point with signs of both kinds is
// outside. The winding does not matter, and a point on an edge, or an edge of no length, gives
// about zero and rules nothing out.
bool Covers(const std::vector<QuadCorners>& shapes, Vector2 p) {
    for (const QuadCorners& q : shapes) {
        bool positive = false, negative = false;
        for (size_t i = 0; i < 4; ++i) {
            const Vector2 a = q[i], b = q[(i + 1) % 4];
            const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            positive = positive || cross > 1e-6f;
            negative = negative || cross < -1e-6f;
        }
        if (!(positive && negative)) return true;
    }
    return false;
}

// One fill setting with its expected area as a share of the unit square, one point that must be
// filled and one that must not.
struct FillCase {
    const char* name;
    Method method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vector2 inside, outside;
};

TEST(ImageFill, ShapesCoverTheRightShareOnTheRightSide) {
    // The radial amounts are chosen so that the wedge's edges run to corners or edge middles,
    // where the share of the angle equals the share of the area. For example, an eighth of
    // Radial360 clockwise from the bottom is the triangle (0.5, 0.5), (0.5, 0), (0, 0) with area
    // 0.125. It holds (0.4, 0.1) but not (0.1, 0.4), across the diagonal. The full case takes its
    // outside point beyond the square, as no point inside is left empty.
    const FillCase cases[] = {
        {"horizontal from left",
         Method::Horizontal,
         0,
         true,
         0.3f,
         0.3f,
         {0.1f, 0.5f},
         {0.5f, 0.5f}},
        {"horizontal from right",
         Method::Horizontal,
         1,
         true,
         0.3f,
         0.3f,
         {0.9f, 0.5f},
         {0.5f, 0.5f}},
        {"vertical from top", Method::Vertical, 1, true, 0.25f, 0.25f, {0.5f, 0.9f}, {0.5f, 0.6f}},
        {"radial 90 half", Method::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.6f}, {0.6f, 0.2f}},
        {"radial 90 counter-clockwise",
         Method::Radial90,
         0,
         false,
         0.5f,
         0.5f,
         {0.6f, 0.2f},
         {0.2f, 0.6f}},
        {"radial 180 bottom quarter",
         Method::Radial180,
         0,
         true,
         0.25f,
         0.25f,
         {0.1f, 0.2f},
         {0.9f, 0.2f}},
        {"radial 180 bottom three quarters",
         Method::Radial180,
         0,
         true,
         0.75f,
         0.75f,
         {0.6f, 0.9f},
         {0.9f, 0.2f}},
        {"radial 360 eighth",
         Method::Radial360,
         0,
         true,
         0.125f,
         0.125f,
         {0.4f, 0.1f},
         {0.1f, 0.4f}},
        {"radial 360 quarter",
         Method::Radial360,
         0,
         true,
         0.25f,
         0.25f,
         {0.25f, 0.25f},
         {0.75f, 0.25f}},
        {"radial 360 quarter counter-clockwise",
         Method::Radial360,
         0,
         false,
         0.25f,
         0.25f,
         {0.75f, 0.25f},
         {0.25f, 0.25f}},
        {"radial 360 from top",
         Method::Radial360,
         2,
         true,
         0.25f,
         0.25f,
         {0.75f, 0.75f},
         {0.25f, 0.75f}},
        {"radial 360 half", Method::Radial360, 0, true, 0.5f, 0.5f, {0.25f, 0.75f}, {0.75f, 0.25f}},
        {"radial 360 three quarters",
         Method::Radial360,
         0,
         true,
         0.75f,
         0.75f,
         {0.75f, 0.75f},
         {0.75f, 0.25f}},
        {"full", Method::Radial360, 0, true, 1.0f, 1.0f, {0.9f, 0.1f}, {2, 2}},
    };
    for (const FillCase& c : cases) {
        // A fresh list for each case, because the function appends to what is already there.
        std::vector<QuadCorners> shapes;
        AppendFillShapes(c.method, c.origin, c.clockwise, c.amount, shapes);
        EXPECT_NEAR(Area(shapes), c.area, 1e-4f) << c.name;
        EXPECT_TRUE(Covers(shapes, c.inside)) << c.name;
        EXPECT_FALSE(Covers(shapes, c.outside)) << c.name;
    }
    std::vector<QuadCorners> none;
    // An amount of zero must give no shapes at all, not quads without area.
    AppendFillShapes(Method::Radial360, 0, true, 0, none);
    EXPECT_TRUE(none.empty());
}

// Counts pixels of exactly this colour, so blended edge pixels are left out. The upper bounds are
// excluded: x from 340 with width 400 covers 340 to 739, and two areas side by side share no
// column.
size_t CountPixels(const RgbaImage& frame, Rect area, Color32 color) {
    size_t count = 0;
    for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
            if (frame.Get(x, y) == color) ++count;
    return count;
}

TEST(ImageFill, RadialFillDrawsItsShareOfPixels) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image =
        MakeImage("Dial", canvas->transform(),
                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}}, Color::red());
    image->type = Image::Type::Filled;
    image->fillMethod = Method::Radial360;
    // The image's place on a 1080x1920 screen: 540 - 200 = 340 and 960 - 200 = 760.
    const Rect area{340, 760, 400, 400};
    const float total = 400 * 400;
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        image->SetFillAmount(amount);
        const RgbaImage& frame = RenderSystem::Current().Capture();
        const float share =
            static_cast<float>(CountPixels(frame, area, Color32{255, 0, 0, 255})) / total;
        // The tolerance of 0.005 allows 800 of the 160000 pixels, room for the wedge's slanting
        // edges.
        EXPECT_NEAR(share, amount, 0.005f) << amount;
    }
    image->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f) << "fill amounts are clamped";
    // NaN compares false with both limits, so an ordinary clamp can let it through; it has to end
    // up as an empty fill.
    image->SetFillAmount(std::nanf(""));  // a share of a zero total
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    EXPECT_EQ(CountPixels(RenderSystem::Current().Capture(), area, Color32{255, 0, 0, 255}), 0u);
}

TEST(ImageFill, TexturedRadialFillKeepsTheSpritePixelsInTheWedge) {
    World world;
    Canvas* canvas = MakeCanvas("Canvas");
    // A sprite whose left half is green and right half blue.
    Sprite* sprite = RuntimeAssets::Current().Adopt(std::make_unique<Sprite>(
        std::make_unique<Texture2D>(2, 1), Rect{0, 0, 2, 1}, Vector2{0.5f, 0.5f}));
    sprite->texture()->SetPixel(0, 0, Color::green());
    sprite->texture()->SetPixel(1, 0, Color::blue());
    Image* image = MakeImage("Dial", canvas->transform(),
                             {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    image->sprite = sprite;
    image->type = Image::Type::Filled;
    image->fillMethod = Method::Radial360;
    image->SetFillAmount(0.5f);  // from the bottom, clockwise: the left half
    const RgbaImage& frame = RenderSystem::Current().Capture();
    const float half = 200 * 400;
    // The left half must be green alone. If the whole sprite were squeezed into the filled part,
    // blue would appear here and the green share would drop to about half.
    EXPECT_NEAR(
        static_cast<float>(CountPixels(frame, {340, 760, 200, 400}, Color32{0, 255, 0, 255})) /
            half,
        1.0f, 0.01f);
    EXPECT_EQ(CountPixels(frame, {540, 760, 200, 400}, Color32{0, 0, 255, 255}), 0u);
    // The unfilled half shows the black background in every pixel.
    EXPECT_EQ(CountPixels(frame, {540, 760, 200, 400}, Color32{0, 0, 0, 255}), 200u * 400u);
}

}  // namespace
}  // namespace engine::test
