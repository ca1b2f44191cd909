/*
 * Fixes the rotation conventions the rest of the engine math relies on: the direction of positive
 * turns, the order of Euler axes, and which of several equivalent angle triples is reported. Most
 * checks rotate a known axis and look where it lands, or compare two quaternions by the rotation
 * they stand for. Degenerate input, such as zero vectors, opposite directions or a zero
 * quaternion, has a defined result as well.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/MathFormat.h"

namespace engine {
namespace {

// The same rotation: q and -q both count.
bool SameRotation(Quaternion a, Quaternion b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // threshold accepts a difference of about half a degree.
    return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-5f;
}

void ExpectAngleNear(float actual, float expected, const char* what) {
    // Comparing through DeltaAngle lets 359.999 match 0, which a plain subtraction would reject.
    EXPECT_NEAR(Mathf::DeltaAngle(actual, expected), 0.0f, 2e-3f)
        << what << ": " << actual << " vs " << expected;
}

TEST(Quaternion, RotatesVectorsTheGameWay) {
    // Positive yaw turns forward (+z) to right (+x), as in a left-handed system.
    EXPECT_EQ(Quaternion::AngleAxis(90.0f, Vector3::up()) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::Euler(90.0f, 0.0f, 0.0f) * Vector3::forward(), Vector3::down());
    EXPECT_EQ(Quaternion::Euler(0.0f, 0.0f, 90.0f) * Vector3::right(), Vector3::up());
    EXPECT_EQ(Quaternion::identity() * Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Quaternion() * Vector3::up(), Vector3::up());
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // About x first and then y would leave forward pointing right; z, x, y leaves it down.
    EXPECT_EQ(Quaternion::Euler(90.0f, 90.0f, 0.0f) * Vector3::forward(), Vector3::down());
    // The z turn takes up to left, then the y turn takes left to forward.
    EXPECT_EQ(Quaternion::Euler(0.0f, 90.0f, 90.0f) * Vector3::up(), Vector3::forward());
    // The leftmost factor applies last, so this reads z by 10, x by 20, then y by 30.
    const Quaternion composed = Quaternion::AngleAxis(30.0f, Vector3::up()) *
                                Quaternion::AngleAxis(20.0f, Vector3::right()) *
                                Quaternion::AngleAxis(10.0f, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(20.0f, 30.0f, 10.0f), composed));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 euler;
        Vector3 expected;  // as eulerAngles reports it, each in [0, 360)
    };
    // A pitch of 120 is reported as 180 - 120 = 60 with 180 added to the other two angles: 30
    // becomes 210 and 40 becomes 220. At the poles the roll is folded into y and z is 0: looking
    // down, 30 - 20 = 10, and looking up, 0 + 50 = 50.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 0, 0}, {30, 0, 0}},
        {{0, 45, 0}, {0, 45, 0}},
        {{0, 0, 60}, {0, 0, 60}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 135, 270}, {45, 135, 270}},
        {{350, 10, 5}, {350, 10, 5}},
        {{89, 200, 100}, {89, 200, 100}},
        {{120, 30, 40}, {60, 210, 220}},  // past vertical: the same rotation the other way round
        {{0, 720, -360}, {0, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},   // looking straight down only y - z is defined
        {{270, 0, 50}, {270, 50, 0}},  // looking straight up only y + z is defined
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Vector3 angles = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(angles[i], 0.0f) << c.euler;
            EXPECT_LT(angles[i], 360.0f) << c.euler;
            ExpectAngleNear(angles[i], c.expected[i], "component");
        }
        // Converting back must give the same rotation whichever triple was reported.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q)) << c.euler << " -> " << angles;
    }
}

TEST(Quaternion, LookRotationAndFromToRotation) {
    const Quaternion look = Quaternion::LookRotation(Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(look * Vector3::forward(), Vector3(1.0f, 0.0f, 1.0f).normalized());
    EXPECT_EQ(look * Vector3::up(), Vector3::up());
    const Quaternion down = Quaternion::LookRotation(Vector3::down(), Vector3::forward());
    EXPECT_EQ(down * Vector3::forward(), Vector3::down());
    EXPECT_EQ(down * Vector3::up(), Vector3::forward());
    // With up parallel to the view direction the roll is undetermined, so only the forward axis is
    // checked.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(),
              Vector3::up());  // up parallel to forward
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());

    const Vector3 from(1.0f, 2.0f, 0.5f);
    const Vector3 to(-3.0f, 0.0f, 1.0f);
    // The inputs have different lengths and a rotation cannot change length, so only directions
    // are compared.
    EXPECT_EQ(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized());
    // Opposite vectors have a zero cross product and thus no unique axis. A fallback axis is
    // needed to reach the half turn.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::right(), Vector3::left()) * Vector3::right(),
              Vector3::left());
}

TEST(Quaternion, AngleAxisInverseAndAngle) {
    const Quaternion q = Quaternion::AngleAxis(70.0f, Vector3(0.0f, 2.0f, 0.0f));
    float angle = 0.0f;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_EQ(axis, Vector3::up());
    // A zero rotation has no axis of its own, and right is reported in its place.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right());

    const Quaternion r = Quaternion::Euler(10.0f, 50.0f, -30.0f);
    EXPECT_EQ(Quaternion::Inverse(r) * r, Quaternion::identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 70.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f);
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
    const Quaternion a = Quaternion::Euler(0.0f, 10.0f, 0.0f);
    const Quaternion b = Quaternion::Euler(0.0f, 350.0f, 0.0f);
    // From 10 to 350 the short way is 20 degrees through 0, so the midpoint is no rotation.
    // Blending without matching signs could go through 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b));
    // The unclamped form extrapolates: t = 2 doubles the 10-degree turn to 20, whereas Slerp above
    // stops at b for t = 3.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), a, 2.0f),
                             Quaternion::Euler(0.0f, 20.0f, 0.0f)));
    const Quaternion quarter =
        Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0.0f, 120.0f, 0.0f), 0.25f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), quarter), 30.0f, 1e-3f);
    const Quaternion turned = Quaternion::RotateTowards(
        Quaternion::identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f), 15.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), turned), 15.0f, 1e-3f);
    // The two are only 20 degrees apart, so a 45-degree step ends at b instead of passing it.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 45.0f), b);
}

TEST(Quaternion, NormalizeGuardsTheZeroQuaternion) {
    EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).normalized(), Quaternion::identity());
    Quaternion q(0.0f, 2.0f, 0.0f, 2.0f);
    q.Normalize();
    // The length is sqrt(8), and 2 / sqrt(8) equals sqrt(0.5).
    EXPECT_NEAR(q.y, std::sqrt(0.5f), 1e-6f);
}

}  // namespace
}  // namespace engine
