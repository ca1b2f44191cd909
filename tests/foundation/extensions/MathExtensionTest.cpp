/*
 * Checks time-based interpolation, angle helpers, modular clamping and float ranges against worked
 * numbers. The interpolation tests step the world first, because LerpTo scales its factor by the
 * length of the last frame, while the unscaled form uses the factor as given. Random results are
 * either checked against their bounds or fixed by a script.
 */
#include "foundation/extensions/MathExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/app/Time.h"
#include "engine/math/Random.h"
#include "engine/testing/World.h"
#include "foundation/extensions/FloatRange.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::testing::World;

TEST(MathExtension, LerpToIsNormalisedToFiftyFramesASecond) {
    World world;
    struct Case {
        double frame;
        float speed;
        float expected;  // from 0 toward 10
    };
    // The factor is speed times frame time times 50, held between 0 and 1. A 0.04 s frame at speed
    // 0.1 gives 0.2, so 0 moves to 2 of 10. Speed 1 at 0.04 s would give 2 and is cut to 1, and a
    // negative speed is raised to 0.
    const Case cases[] = {{0.02, 1.f, 10.f}, {0.04, 1.f, 10.f}, {0.02, -1.f, 0.f}, {0.02, 0.1f, 1.f},
                          {0.04, 0.1f, 2.f}, {0.02, 0.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " speed " << c.speed);
        world.Step(c.frame);
        float f = 0;
        MathExtension::LerpTo(f, 10.f, c.speed);
        EXPECT_NEAR(f, c.expected, 1e-4f);
        Vector3 v{0, 0, 0};
        MathExtension::LerpTo(v, Vector3{10, -10, 20}, c.speed);
        EXPECT_NEAR(v.x, c.expected, 1e-4f);
        EXPECT_NEAR(v.y, -c.expected, 1e-4f);
        EXPECT_NEAR(v.z, 2 * c.expected, 2e-4f);
        Vector2 w{0, 0};
        MathExtension::LerpTo(w, Vector2{10, 0}, c.speed);
        EXPECT_NEAR(w.x, c.expected, 1e-4f);
    }
    world.Step(0.02);
    Vector3 exact{1.25f, -3.5f, 7.f};
    MathExtension::LerpTo(exact, Vector3{4.f, 2.f, -1.f}, 1.f);
    // Compared exactly, not nearly: a factor of one must land on the target without rounding
    // error.
    EXPECT_EQ(exact, (Vector3{4.f, 2.f, -1.f}));
}

TEST(MathExtension, LerpToStandsStillAtTimeScaleZeroButTheUnscaledFormDoesNot) {
    World world;
    // The scale is set before the step so that this frame already has a scaled length of zero.
    engine::Time::SetTimeScale(0);
    world.Step(0.02);
    float f = 0;
    MathExtension::LerpTo(f, 8.f, 1.f);
    EXPECT_EQ(f, 0.f);
    MathExtension::LerpToWithUnscaledTime(f, 8.f, 0.25f);
    // Each call covers a quarter of what is left: 0 + 8 / 4 = 2, then 2 + 6 / 4 = 3.5. A factor of
    // 5 is cut to 1 and reaches 8.
    EXPECT_EQ(f, 2.f);
    MathExtension::LerpToWithUnscaledTime(f, 8.f, 0.25f);
    EXPECT_EQ(f, 3.5f);
    MathExtension::LerpToWithUnscaledTime(f, 8.f, 5.f);
    EXPECT_EQ(f, 8.f);
}

TEST(MathExtension, RotationLerpWithFactorAboveOneLandsOnTheTarget) {
    World world;
    // A frame of 0.1 s is five fiftieths, so speed 1 gives a factor of 5, which must not overshoot
    // the 90 degrees.
    world.Step(0.1);
    Quaternion q = Quaternion::identity();
    const Quaternion target = Quaternion::Euler(0, 0, 90);
    MathExtension::LerpTo(q, target, 1.f);
    EXPECT_NEAR(Quaternion::Dot(q, target), 1.f, 1e-5f);
    Quaternion half = Quaternion::identity();
    MathExtension::LerpToWithUnscaledTime(half, target, 0.5f);
    EXPECT_NEAR(half.eulerAngles().z, 45.f, 1e-3f);
}

TEST(MathExtension, AngleHelpers) {
    EXPECT_EQ(MathExtension::GetPerpendicular({2, 3}), (Vector2{3, -2}));
    // Left and right both give 270, so this helper does not tell them apart. The signed one below
    // does, counting anticlockwise from right: up is 90 and down is 270.
    EXPECT_NEAR(MathExtension::ShortestAngleFromRightVector({1, 0}), 270.f, 1e-4f);
    EXPECT_NEAR(MathExtension::ShortestAngleFromRightVector({-1, 0}), 270.f, 1e-4f);
    EXPECT_NEAR(MathExtension::ShortestAngleFromRightVector({0, 1}), 360.f, 1e-4f);
    EXPECT_NEAR(MathExtension::SignedAngleFromRightVector({0, 1}), 90.f, 1e-4f);
    EXPECT_NEAR(MathExtension::SignedAngleFromRightVector({0, -1}), 270.f, 1e-4f);
    EXPECT_NEAR(MathExtension::SignedAngleFromRightVector({1, 0}), 0.f, 1e-4f);
}

TEST(MathExtension, ModularClampKeepsItsDocumentedResults) {
    struct Case {
        float val, min, max, rangemin, rangemax, expected;
    };
    // The value counts as an offset from rangemin, wrapped to the range's length and then clamped
    // to min and max. So 190 in -180 to 180 becomes -180 + 190 = 10, and 0 becomes -180. With
    // limits of 45, 260 becomes 80 and is cut to 45.
    const Case cases[] = {
        {190, -180, 180, -180, 180, 10},   {-190, -180, 180, -180, 180, -10}, {370, 0, 360, 0, 360, 10},
        {0, -180, 180, -180, 180, -180},   {90, -180, 180, -180, 180, -90},   {190, -45, 45, -180, 180, 10},
        {100, -45, 45, -180, 180, -45},    {260, -45, 45, -180, 180, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.val);
        EXPECT_FLOAT_EQ(MathExtension::ModularClamp(c.val, c.min, c.max, c.rangemin, c.rangemax), c.expected);
    }
}

TEST(FloatRange, BoundsAreKeptAsGiven) {
    World world;
    EXPECT_TRUE(FloatRange(0, 0).isDefault());
    EXPECT_TRUE(FloatRange().isDefault());
    EXPECT_FALSE(FloatRange(0, 1).isDefault());
    // Reversed bounds are not swapped, so even a value between them is out of range. Ordered
    // bounds include both ends.
    EXPECT_FALSE(FloatRange(2, 1).IsInRange(1.5f));
    EXPECT_TRUE(FloatRange(1, 2).IsInRange(1.f));
    EXPECT_TRUE(FloatRange(1, 2).IsInRange(2.f));
    const FloatRange range(7.2f, 9.f);
    for (int i = 0; i < 100; ++i) {
        const float v = range.RandomValue();
        EXPECT_TRUE(range.IsInRange(v)) << v;
    }
    engine::Random::Script({8.5});
    EXPECT_EQ(range.GetRandomWithin(), 8.5f);
}

}  // namespace
}  // namespace game
