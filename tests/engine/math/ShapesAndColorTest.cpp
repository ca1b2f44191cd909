/*
 * Checks the value types for 2D rectangles, 3D boxes and colours. The two shapes treat edges
 * differently: a rectangle excludes its maximum edges and touching neighbours do not overlap,
 * while a box includes its faces and touching boxes intersect. The colour tests cover HSV and
 * 8-bit conversion, where out-of-range or NaN channels still give defined bytes, and arithmetic
 * that treats alpha like the other channels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/MathFormat.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Rect, EdgesContainmentAndNormalisedPoints) {
    // MinMaxRect takes edges while the constructor takes position and size, so 1 to 5 becomes a
    // width of 4.
    Rect r = Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 4.0f);
    EXPECT_EQ(r, Rect(1.0f, 2.0f, 4.0f, 2.0f));
    EXPECT_EQ(r.center(), Vector2(3.0f, 3.0f));
    EXPECT_TRUE(r.Contains(Vector2(1.0f, 2.0f)));   // minimum edges are inside
    EXPECT_FALSE(r.Contains(Vector2(5.0f, 3.0f)));  // maximum edges are not
    EXPECT_TRUE(r.Overlaps(Rect(4.0f, 3.0f, 2.0f, 2.0f)));
    EXPECT_FALSE(r.Overlaps(Rect(5.0f, 2.0f, 1.0f, 1.0f)));  // touching only
    // Normalised coordinates are clamped to [0, 1]: x is 1 + 0.25 * 4 = 2, and y = 2 counts as 1,
    // the top edge at 4.
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.25f, 2.0f)), Vector2(2.0f, 4.0f));
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(4.0f, 0.0f)), Vector2(0.75f, 0.0f));
    // Moving one edge keeps the opposite one, so the width grows from 4 to 5 instead of the
    // rectangle shifting.
    r.SetXMin(0.0f);
    r.SetYMax(10.0f);
    EXPECT_EQ(r, Rect(0.0f, 2.0f, 5.0f, 8.0f));
}

TEST(Bounds, GrowsAndMeasures) {
    // The second argument is the full size, not the half extent, so this box spans 0 to 2.
    Bounds b(Vector3(1.0f, 1.0f, 1.0f), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(b.min(), Vector3::zero());
    EXPECT_TRUE(b.Contains(Vector3(2.0f, 2.0f, 2.0f)));
    EXPECT_FALSE(b.Contains(Vector3(2.1f, 1.0f, 1.0f)));
    b.Encapsulate(Vector3(-2.0f, 1.0f, 1.0f));
    EXPECT_EQ(b.min(), Vector3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(b.max(), Vector3(2.0f, 2.0f, 2.0f));
    b.Encapsulate(Bounds(Vector3(0.0f, 5.0f, 0.0f), Vector3::one()));
    EXPECT_EQ(b.max().y, 5.5f);
    b.Expand(1.0f);
    // The box had grown to size (4, 5.5, 2.5). Expand adds its amount to the total size, half on
    // each side.
    EXPECT_EQ(b.size(), Vector3(5.0f, 6.5f, 3.5f));
    // The box now ends at x = 2.5, exactly where this one begins, and shared faces count. The next
    // one begins at 3.5.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(3.0f, 0.0f, 0.0f), Vector3::one())));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(4.0f, 0.0f, 0.0f), Vector3::one())));
    const Bounds unit(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(unit.ClosestPoint(Vector3(3.0f, 0.5f, -4.0f)), Vector3(1.0f, 0.5f, -1.0f));
    // The offset to the closest point is (2, 0, -3), so the squared distance is 4 + 9 = 13.
    EXPECT_EQ(unit.SqrDistance(Vector3(3.0f, 0.5f, -4.0f)), 13.0f);
    EXPECT_EQ(unit.SqrDistance(Vector3(0.5f, 0.5f, 0.5f)), 0.0f);
}

TEST(Bounds, IntersectRay) {
    const Bounds box(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    float distance = -1.0f;
    EXPECT_TRUE(box.IntersectRay(Vector3(-5.0f, 0.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f), &distance));
    EXPECT_FLOAT_EQ(distance, 4.0f);  // along the normalised direction
    EXPECT_TRUE(
        box.IntersectRay(Vector3(-4.0f, -3.0f, 0.0f), Vector3(4.0f, 3.0f, 0.0f), &distance));
    // The unit direction is (0.8, 0.6). The ray crosses x = -1 after 3 / 0.8 = 3.75 and y = -1
    // after about 3.33, and it is inside only after the later of the two.
    EXPECT_NEAR(distance, 5.0f * 0.75f, 1e-5f);
    EXPECT_TRUE(box.IntersectRay(Vector3(0.5f, 0.0f, 0.0f), Vector3::up(), &distance));
    EXPECT_EQ(distance, 0.0f);                                                    // from inside
    EXPECT_FALSE(box.IntersectRay(Vector3(-5.0f, 0.0f, 0.0f), Vector3::left()));  // pointing away
    EXPECT_FALSE(
        box.IntersectRay(Vector3(-5.0f, 2.0f, 0.0f), Vector3::right()));  // parallel, outside
    // A zero direction cannot be normalised and counts as a miss, even without a distance pointer.
    EXPECT_FALSE(box.IntersectRay(Vector3(-5.0f, 0.0f, 0.0f), Vector3::zero()));
    EXPECT_FALSE(
        box.IntersectRay(Vector3(-5.0f, 0.0f, 0.0f), Vector3(1.0f, 1.5f, 0.0f)));  // passes above
}

TEST(Color, HsvRoundTripsAndKnownHues) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // For (0.2, 0.6, 0.4) the spread is 0.4, so the hue is (2 + 0.2 / 0.4) / 6 = 5/12 and the
    // saturation 0.4 / 0.6. Grey has no spread, and its hue is reported as 0.
    for (const Case& c :
         std::vector<Case>{{Color::red(), 0.0f, 1.0f, 1.0f},
                           {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
                           {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
                           {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
                           {Color(0.5f, 0.25f, 0.25f), 0.0f, 0.5f, 0.5f},
                           {Color(0.2f, 0.6f, 0.4f), 5.0f / 12.0f, 2.0f / 3.0f, 0.6f},
                           {Color::gray(), 0.0f, 0.0f, 0.5f}}) {
        float h = -1.0f, s = -1.0f, v = -1.0f;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb;
        EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb;
        EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb;
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());  // hue wraps
}

TEST(Color, Color32ConversionRoundsToNearest) {
    // Channels are clamped, scaled by 255 and rounded: 127.5 gives 128, 2.4 gives 2, 1.7 gives 255
    // and -0.2 gives 0.
    const Color32 c = Color(0.5f, 1.0f / 255.0f * 2.4f, 1.7f, -0.2f);
    EXPECT_EQ(c, Color32(128, 2, 255, 0));
    const Color back = Color32(255, 0, 51, 255);
    EXPECT_EQ(back, Color(1.0f, 0.0f, 0.2f, 1.0f));
    // A NaN channel becomes 0. Casting NaN to an integer directly would be undefined behaviour.
    EXPECT_EQ(Color(std::nanf(""), 0.0f, 0.0f, 1.0f).operator Color32(), Color32(0, 0, 0, 255));
}

TEST(Color, ArithmeticAndProperties) {
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::white() * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Scaling by a number also scales alpha, so half of opaque red is half transparent.
    EXPECT_EQ(Color::red() * 0.5f, Color(0.5f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_NEAR(Color::red().grayscale(), 0.299f, 1e-6f);
    EXPECT_EQ(Color(0.2f, 0.9f, 0.4f).maxColorComponent(), 0.9f);
    // The named yellow is not pure red plus green, so the two must not be swapped for each other.
    EXPECT_NE(Color::yellow(), Color(1.0f, 1.0f, 0.0f));
}

}  // namespace
}  // namespace engine
