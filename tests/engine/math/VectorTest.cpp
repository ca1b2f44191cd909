/*
 * Checks the vector types against values worked out by hand: conversion, comparison, indexing,
 * angles, movement and interpolation, and the text they print. Each test builds its own values and
 * shares no state with the others. EXPECT_EQ on two vectors goes through their own operator==,
 * which is approximate for the float types, so a pass there means close, not bit-identical. Scalar
 * results such as angles and lengths mostly use EXPECT_NEAR with a stated tolerance instead.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/math/MathFormat.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

TEST(Vector, ConversionsDropOrZeroTheExtraComponents) {
    // Copy-initialisation compiles only while the conversion is implicit, so making one of these
    // constructors or operators explicit breaks the build here.
    const Vector3 fromTwo = Vector2(1.0f, 2.0f);
    EXPECT_EQ(fromTwo.z, 0.0f);
    const Vector2 fromThree = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(fromThree, Vector2(1.0f, 2.0f));
    const Vector4 fromThreeToFour = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(fromThreeToFour, Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    const Vector3 fromFour = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(fromFour, Vector3(1.0f, 2.0f, 3.0f));
    const Vector2 fromInt = Vector2Int(3, -4);
    EXPECT_EQ(fromInt, Vector2(3.0f, -4.0f));
    const Vector3 fromInt3 = Vector3Int(1, 2, 3);
    EXPECT_EQ(fromInt3, Vector3(1.0f, 2.0f, 3.0f));
}

TEST(Vector, EqualityIsApproximateForFloatsAndExactForInts) {
    // The offsets 5e-6 and 2e-5 bracket the tolerance, which must lie between them.
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f + 5e-6f, 2.0f, 3.0f));
    EXPECT_NE(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f + 2e-5f, 2.0f, 3.0f));
    EXPECT_NE(Vector2Int(1, 2), Vector2Int(1, 3));
    // Halves go to the even neighbour: 2.5 gives 2, where rounding away from zero would give 3,
    // and -1.5 gives -2.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, -1.5f)), Vector2Int(2, -2));
    // Floor goes towards negative infinity, so -0.5 gives -1; a plain cast to int would give 0.
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 0.5f, 1.0f)), Vector3Int(-1, 0, 1));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.5f, 0.5f, 1.0f)), Vector3Int(0, 1, 1));
}

TEST(Vector, IndexingChecksTheRange) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    v[2] = 5.0f;
    EXPECT_EQ(v.z, 5.0f);
    EXPECT_THROW((void)v[3], std::out_of_range);
    // A negative index must be refused as well, not only one past the end.
    EXPECT_THROW((void)Vector2Int()[-1], std::out_of_range);
}

TEST(Vector, NormalizeLeavesTinyVectorsAtZero) {
    EXPECT_EQ(Vector3(3.0f, 0.0f, 4.0f).normalized(), Vector3(0.6f, 0.0f, 0.8f));
    // The approximate comparison would accept the tiny input unchanged too; what this rules out is
    // a result scaled up to (1, 0, 0).
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero());
    Vector2 v(0.0f, 5.0f);
    v.Normalize();
    EXPECT_EQ(v, Vector2::up());
}

TEST(Vector, AnglesAreDegreesWithTheGameSigns) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    // The sign depends on the order of the arguments as seen about the axis: swapping forward and
    // right turns 90 into -90.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f,
                1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f,
                1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
    // A zero vector has no direction, and the answer must be 0 rather than NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(Vector, MoveClampProjectAndReflect) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10.0f, 0.0f, 0.0f), 3.0f),
              Vector3(3.0f, 0.0f, 0.0f));
    // The target is 1 away and the step is 3, so the result stops on the target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1.0f, 0.0f, 0.0f), 3.0f),
              Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(3.0f, 4.0f), 1.0f), Vector2(0.6f, 0.8f));
    // Only the direction of the second vector counts: the dot product 10 over its squared length
    // 25, times 5, gives 2.
    EXPECT_EQ(Vector3::Project(Vector3(2.0f, 3.0f, 0.0f), Vector3(5.0f, 0.0f, 0.0f)),
              Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(2.0f, 3.0f, 1.0f), Vector3::up()),
              Vector3(2.0f, 0.0f, 1.0f));
    EXPECT_EQ(Vector3::Project(Vector3::one(), Vector3::zero()), Vector3::zero());
    // v - 2(v.n)n with v.n = -1 gives (1, -1) + (0, 2) = (1, 1).
    EXPECT_EQ(Vector2::Reflect(Vector2(1.0f, -1.0f), Vector2::up()), Vector2(1.0f, 1.0f));
}

TEST(Vector, SlerpTurnsTheDirectionAndBlendsTheLength) {
    // Lengths 1 and 3 meet at 2, and the right angle is halved to 45 degrees. A straight blend
    // would be shorter, about 1.58.
    const Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f);
    EXPECT_NEAR(half.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::forward()), 45.0f, 1e-3f);
    // Opposite directions still turn (through some perpendicular) rather than pass through zero.
    const Vector3 across = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    EXPECT_NEAR(across.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(across, Vector3::forward()), 0.0f, 1e-5f);
    // A factor above 1 is clamped, so 2 gives the end value.
    EXPECT_EQ(Vector3::Slerp(Vector3::forward(), Vector3::up(), 2.0f), Vector3::up());
}

TEST(Vector, SmoothDampNeverOvershootsFromBelow) {
    const Vector3 target(4.0f, -2.0f, 1.0f);
    for (const float dt : {1.0f / 60.0f, 0.25f, 1.0f}) {
        Vector3 position;
        // Carried from step to step, so it must live outside the time loop.
        Vector3 velocity;
        for (float time = 0.0f; time < 4.0f; time += dt) {
            position = Vector3::SmoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, dt);
            // Negative while short of the target and positive beyond it: halfway there the dot
            // product is -0.5 * 21 = -10.5.
            EXPECT_LE(Vector3::Dot(position - target, target), 1e-5f) << "dt " << dt;
        }
        EXPECT_EQ(position, target) << "dt " << dt;
    }
}

TEST(MathFormat, PrintsTwoDecimals) {
    std::ostringstream text;
    text << Vector3(1.0f, 2.0f, 3.0f) << ' ' << Vector2Int(1, -2);
    EXPECT_EQ(text.str(), "(1.00, 2.00, 3.00) (1, -2)");
    // GoogleTest prints through the stream operator, so failure messages show the same text.
    EXPECT_EQ(::testing::PrintToString(Vector2(0.5f, -1.0f)), "(0.50, -1.00)");
}

}  // namespace
}  // namespace engine
