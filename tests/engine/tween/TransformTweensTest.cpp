/*
 * Checks the tweens that write to a Transform: moves, scales, rotations, jumps, punches, shakes
 * and paths. Each test starts a tween, steps the world, and compares values part-way and at the
 * end, with a tolerance where the curve is sampled and exact equality where the tween must land on
 * its target or return to rest. Some tests also sample every update through OnUpdate, so that
 * bounds hold during the motion and not just at its end. The shake tests share ShakeFrames, which
 * seeds the random generator before recording.
 */
#include <cmath>
#include <vector>

#include "engine/math/Random.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using TransformTweens = TweenFixture;

float ZAngle(const Transform* t) {
    return t->eulerAngles().z;
}

TEST_F(TransformTweens, OneAxisTweensOfTheSameTransformRunTogether) {
    Transform* t = MakeTransform("item", {0, 0, 5});
    // Two tweens drive one position, so each must write its own axis and leave the others alone.
    // The x move ends at 0.2 s while y runs to 0.4 s, and x must still be 2 afterwards.
    tween::MoveX(t, 2.0f, 0.2f);
    tween::MoveY(t, -3.0f, 0.4f);
    Step(4);
    EXPECT_EQ(t->position(), Vector3(2, -3, 5));
    EXPECT_EQ(t->position().z, 5.0f);
}

TEST_F(TransformTweens, WorldAndLocalMovesUnderAMovedParent) {
    Transform* parent = MakeTransform("parent", {10, 0, 0});
    Transform* world = GameObject::Create("world", parent)->transform();
    Transform* local = GameObject::Create("local", parent)->transform();
    // The same target means different places under a parent at x = 10: the world move ends at x =
    // 1, the local move at 10 + 1 = 11.
    tween::Move(world, {1, 1, 0}, 0.1f);
    tween::LocalMove(local, {1, 1, 0}, 0.1f);
    Step();
    EXPECT_EQ(world->position(), Vector3(1, 1, 0));
    EXPECT_EQ(local->position(), Vector3(11, 1, 0));
}

TEST_F(TransformTweens, ScaleByVectorByFloatAndByAxis) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    tween::Scale(a, Vector3(1, 0, 0), 0.2f);
    tween::Scale(b, 0.5f, 0.2f);
    // The delay lets the uniform scale finish at 0.2 s before this tween takes over z, so x and y
    // stay at 0.5 while z goes on to 4.
    tween::ScaleZ(b, 4.0f, 0.2f).SetDelay(0.2f);
    Step(4);
    EXPECT_EQ(a->localScale(), Vector3(1, 0, 0));
    EXPECT_EQ(b->localScale(), Vector3(0.5f, 0.5f, 4.0f));
}

TEST_F(TransformTweens, RotationTakesTheShortWayUnlessToldToTurnBeyond360) {
    Transform* fast = MakeTransform("fast");
    Transform* full = MakeTransform("full");
    // From 0 to 270 degrees the short way is -90, so halfway stands at -45, which Euler angles
    // report as 315. FastBeyond360 keeps the full turn and passes 180 instead of treating 360 as
    // no rotation.
    tween::Rotate(fast, Vector3(0, 0, 270), 1.0f).SetEase(Ease::Linear);
    tween::LocalRotate(full, Vector3(0, 0, 360), 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(ZAngle(fast), 315.0f, 1e-3f);  // -45: half of the quarter turn backwards
    EXPECT_NEAR(ZAngle(full), 180.0f, 1e-3f);
    Step(5);
    EXPECT_NEAR(ZAngle(fast), 270.0f, 1e-3f);
    // A full turn ends in the same orientation as none, so the angle between rotations is compared
    // instead of an Euler value that may read as 0 or nearly 360.
    EXPECT_NEAR(Quaternion::Angle(full->localRotation(), Quaternion::identity()), 0.0f, 1e-2f);
}

TEST_F(TransformTweens, AJumpRisesToItsHeightAndLandsExactly) {
    Transform* t = MakeTransform("item", {0, 1, 2});
    std::vector<float> heights;
    // The height is added to the line between start and end: both are at y = 1, so the top of the
    // arc is 1 + 2 = 3, reached at half time.
    tween::Jump(t, {4, 1, 2}, 2.0f, 1, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        heights.push_back(t->position().y);
    });
    Step(5);
    EXPECT_NEAR(t->position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(t->position().y, 3.0f, 1e-5f);
    Step(5);
    EXPECT_EQ(t->position(), Vector3(4, 1, 2));
    EXPECT_EQ(t->position().y, 1.0f);
    for (float y : heights) EXPECT_LE(y, 3.0f + 1e-5f);
}

TEST_F(TransformTweens, TwoJumpsTouchDownHalfWay) {
    Transform* t = MakeTransform();
    tween::LocalJump(t, {2, 0, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    // Two jumps share the second, 0.5 s each, so at half time the first has landed: y is back at 0
    // and x is at 1 of 2.
    Step(5);
    EXPECT_NEAR(t->position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(t->position().x, 1.0f, 1e-5f);
}

TEST_F(TransformTweens, APunchSwingsTowardsItsPunchWithinItsSizeAndEndsAtRest) {
    Transform* t = MakeTransform("item", {1, 1, 0});
    t->SetLocalScale({2, 2, 2});
    float largest = 0, first = 0;
    // The punch is an offset on the scale the object has when the tween plays, here 2, so the
    // bounds below are measured from 2 and not from 1.
    tween::PunchScale(t, Vector3(0.5f, 0.5f, 0.5f), 1.0f, 3, 0.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            const float offset = t->localScale().x - 2.0f;
            // Keeps the first offset that isn't zero. Its sign shows that the swing sets out
            // towards the punch.
            if (first == 0) first = offset;
            largest = std::max(largest, std::fabs(offset));
            EXPECT_GE(offset, -1e-6f);  // elasticity 0: never behind the rest
        });
    // A second punch runs on the position at the same time, and both must return to their own rest
    // values.
    tween::PunchPosition(t, Vector3(0, 1, 0), 1.0f, 4);
    Step(10);
    EXPECT_GT(first, 0.0f);
    EXPECT_GT(largest, 0.1f);
    EXPECT_LE(largest, 0.5f);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(t->localScale().x, 2.0f);
    EXPECT_EQ(t->position().y, 1.0f);
}

TEST_F(TransformTweens, APunchOfRotationEndsAtTheRestRotation) {
    Transform* t = MakeTransform();
    t->SetLocalEulerAngles({0, 0, 30});
    const Quaternion rest = t->localRotation();
    tween::PunchRotation(t, Vector3(0, 0, 10), 0.5f, 2);
    // After 0.2 s of 0.5 s the rotation must be visibly off its rest. At the end the quaternion
    // components are compared exactly, so no rounding from the swing may remain.
    Step(2);
    EXPECT_GT(Quaternion::Angle(t->localRotation(), rest), 0.1f);
    Step(3);
    EXPECT_EQ(t->localRotation().z, rest.z);
    EXPECT_EQ(t->localRotation().w, rest.w);
}

// Plays one shake on a new object and returns its position at each update. Seeding comes before
// the tween is created, so the result depends on the seed and not on earlier random draws. The
// callback holds a reference to the local vector, so the shake has to end before the function
// returns: six frames cover 0.6 s, more than its 0.5 s.
std::vector<Vector3> ShakeFrames(testing::World& world, uint32_t seed) {
    Random::InitState(seed);
    Transform* t = GameObject::Create("shaken")->transform();
    t->SetLocalPosition({5, 5, 5});
    std::vector<Vector3> frames;
    tween::ShakePosition(t, 0.5f, Vector3(0.04f, 0.0f, 0.04f), 40, 90.0f).OnUpdate([&] {
        frames.push_back(t->localPosition());
    });
    world.StepFrames(6, 0.1);
    frames.push_back(t->localPosition());
    return frames;
}

TEST_F(TransformTweens, AShakeStaysWithinItsStrengthLeavesStillAxesAloneAndEndsAtRest) {
    const std::vector<Vector3> frames = ShakeFrames(world, 7);
    // Five updates in 0.5 s plus the position read after the last frame make six entries, and the
    // last one is the rest position.
    ASSERT_EQ(frames.size(), 6u);
    bool moved = false;
    for (const Vector3& p : frames) {
        EXPECT_LE(std::fabs(p.x - 5.0f), 0.04f + 1e-5f);
        EXPECT_LE(std::fabs(p.z - 5.0f), 0.04f + 1e-5f);
        EXPECT_EQ(p.y, 5.0f);
        moved = moved || std::fabs(p.x - 5.0f) > 1e-4f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(frames.back().x, 5.0f);
    EXPECT_EQ(frames.back().z, 5.0f);
}

TEST_F(TransformTweens, TheSameSeedShakesTheSameWay) {
    const std::vector<Vector3> first = ShakeFrames(world, 11);
    const std::vector<Vector3> again = ShakeFrames(world, 11);
    const std::vector<Vector3> other = ShakeFrames(world, 12);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, again[i].x);
        EXPECT_EQ(first[i].z, again[i].z);
    }
    // Checks that the seed matters, since a shake that ignored it would pass the equality checks
    // above.
    EXPECT_NE(first[1].x, other[1].x);
}

TEST_F(TransformTweens, AnEndlessYoyoShakeOfScaleCanBeKilledWhereItStands) {
    Transform* t = MakeTransform();
    Tween shake = tween::ShakeScale(t, 1.5f, 0.1f, 10, 90.0f, true, ShakeRandomness::Full)
                      .SetLoops(-1, LoopType::Yoyo);
    // Two seconds is past the 1.5 s of the first loop, so the shake is on its way back and still
    // active.
    Step(20);
    EXPECT_TRUE(shake.IsActive());
    EXPECT_EQ(t->localScale().z, 1.0f);  // a float strength shakes x and y
    shake.Kill();
    const Vector3 stood = t->localScale();
    Step();
    EXPECT_EQ(t->localScale(), stood);
}

TEST_F(TransformTweens, APathPassesItsPointsAtConstantSpeedAndEndsExactly) {
    Transform* t = MakeTransform("star", {0, 0, 0});
    // The path starts at the transform's own position, which isn't in the list, so the curve runs
    // through (0, 0), (2, 2) and (4, 0).
    const std::vector<Vector3> points = {{2, 2, 0}, {4, 0, 0}};
    std::vector<Vector3> frames;
    tween::Path(t, points, 1.0f, PathMode::Full3D, 10).SetEase(Ease::Linear).OnUpdate([&] {
        frames.push_back(t->position());
    });
    Step(10);
    ASSERT_EQ(frames.size(), 10u);
    EXPECT_EQ(frames.back(), Vector3(4, 0, 0));
    EXPECT_EQ(t->position().x, 4.0f);
    EXPECT_NEAR(frames[4].x, 2.0f, 0.05f);  // half the length: the middle point of a symmetric path
    EXPECT_NEAR(frames[4].y, 2.0f, 0.05f);
    std::vector<float> steps;
    // Starting from zero, where the transform began, makes the first frame's distance count too.
    // With a linear ease, equal times must cover nearly equal distances even where the curve
    // bends.
    Vector3 previous = Vector3::zero();
    for (const Vector3& p : frames) {
        steps.push_back(Vector3::Distance(previous, p));
        previous = p;
    }
    for (float s : steps) EXPECT_NEAR(s, steps[0], steps[0] * 0.05f);
}

TEST_F(TransformTweens, APlanarPathKeepsItsDepth) {
    Transform* t = MakeTransform("star", {0, 0, -3});
    // The points' z of 9 must be ignored: a planar path keeps the z of -3 the object started with.
    const std::vector<Vector3> points = {{1, 1, 9}, {2, 0, 9}};
    tween::LocalPath(t, points, 0.5f, PathMode::Planar2D).OnUpdate([&] {
        EXPECT_EQ(t->localPosition().z, -3.0f);
    });
    Step(5);
    EXPECT_EQ(t->localPosition(), Vector3(2, 0, -3));
}

}  // namespace
}  // namespace engine::test
