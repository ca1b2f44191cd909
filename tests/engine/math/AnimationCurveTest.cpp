/*
 * Pins the numbers AnimationCurve gives between, at and outside its keys, and the rules for
 * editing them. Evaluation finds the segment around a time and blends its two keys with their
 * tangents; times outside the keys are first handled by the wrap modes. The edits rely on the keys
 * being sorted with no two at one time, and they report the index where a key ended up.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// The line rises by 2 per unit of time. Before 0 and after 2 it holds the end values, so -1 gives
// 0 and 3 gives 4.
TEST(AnimationCurve, LinearCurveIsAStraightLineClampedAtTheEnds) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    struct Case {
        float time, value;
    };
    for (const Case& c : std::vector<Case>{{0.0f, 0.0f},
                                           {0.5f, 1.0f},
                                           {1.0f, 2.0f},
                                           {1.9f, 3.8f},
                                           {2.0f, 4.0f},
                                           {-1.0f, 0.0f},
                                           {3.0f, 4.0f}}) {
        EXPECT_NEAR(line.Evaluate(c.time), c.value, 1e-5f) << c.time;
    }
}

TEST(AnimationCurve, HermiteUsesLeftOutAndRightInTangentsScaledBySegmentLength) {
    // Over [0, 2] with s = 0.5: h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125, and the tangents
    // scaled by the duration 2.
    const AnimationCurve curve(
        {Keyframe(0.0f, 0.0f, 99.0f, 2.0f), Keyframe(2.0f, 1.0f, -1.0f, 99.0f)});
    // The tangents become 2 * 2 = 4 and -1 * 2 = -2, so the sum is 0.5 + 0.5 + 0.25 = 1.25. The
    // two 99s face away from the segment and would throw the result far off if they were used.
    EXPECT_NEAR(curve.Evaluate(1.0f), 0.125f * 4.0f + 0.5f * 1.0f - 0.125f * -2.0f, 1e-5f);
    // Flat tangents at s = 0.25: h01 = -2/64 + 3/16.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // Three keys: the middle key joins two segments.
    const AnimationCurve peak({Keyframe(0.0f, 0.0f), Keyframe(1.0f, 2.0f), Keyframe(3.0f, 0.0f)});
    EXPECT_NEAR(peak.Evaluate(1.0f), 2.0f, 1e-6f);
    // Time 2 is halfway through the segment from 1 to 3, and with flat tangents that is the mean
    // of 2 and 0.
    EXPECT_NEAR(peak.Evaluate(2.0f), 1.0f, 1e-6f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
    EXPECT_NEAR(curve.Evaluate(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(4.0f), 2.0f, 1e-6f);
    curve.preWrapMode = WrapMode::Loop;
    curve.postWrapMode = WrapMode::Loop;
    // The keys span 1 to 3, so the period is 2 and the value is the wrapped time minus 1. 3.5
    // wraps to 1.5, 0.5 to 2.5, and 7.25 goes back three periods to 1.25.
    EXPECT_NEAR(curve.Evaluate(3.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(7.25f), 0.25f, 1e-5f);
    curve.preWrapMode = WrapMode::PingPong;
    curve.postWrapMode = WrapMode::PingPong;
    // Here the time is reflected at the ends: 3.5 turns into 2.5 and 0.5 into 1.5. 5.5 is back on
    // a forward pass, at 1.5.
    EXPECT_NEAR(curve.Evaluate(3.5f), 1.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(5.5f), 0.5f, 1e-5f);
}

// An infinite tangent on either side of a segment holds the left key's value until the next key's
// time is reached. Nothing is interpolated, so the values are compared exactly.
TEST(AnimationCurve, InfiniteTangentMakesAStep) {
    const AnimationCurve step({Keyframe(0.0f, 1.0f, 0.0f, Mathf::Infinity), Keyframe(1.0f, 5.0f)});
    EXPECT_EQ(step.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    const AnimationCurve stepIn(
        {Keyframe(0.0f, 1.0f), Keyframe(1.0f, 5.0f, Mathf::Infinity, 0.0f)});
    EXPECT_EQ(stepIn.Evaluate(0.5f), 1.0f);
}

// Without keys the curve is 0, and a single key gives its value at any time.
TEST(AnimationCurve, FewKeysAndDefaults) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(2.0f, 7.0f)}).Evaluate(-10.0f), 7.0f);
    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 1.0f, 3.0f);
    EXPECT_EQ(constant.Evaluate(0.3f), 3.0f);
    EXPECT_EQ(constant.length(), 2);
}

TEST(AnimationCurve, KeysStaySortedThroughEdits) {
    AnimationCurve curve;
    curve.SetKeys({Keyframe(2.0f, 20.0f), Keyframe(0.0f, 0.0f)});
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);  // a key already sits there
    EXPECT_EQ(curve.length(), 3);
    // The key at 0 moves behind those at 1 and 2, so its index changes from 0 to 2. Indices held
    // from before a move may therefore name another key.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 30.0f)), 2);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve[2].value, 30.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.0f, 15.0f)), 0);  // 2 is taken: keeps its time
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve[0].value, 15.0f);
    // Takes out the key at time 2 and leaves those at 1 and 3, so index 2 is now just past the
    // end.
    curve.RemoveKey(1);
    const std::vector<Keyframe> keys = curve.keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1].time, 3.0f);
    EXPECT_THROW(curve.RemoveKey(2), std::out_of_range);
    EXPECT_THROW((void)curve[-1], std::out_of_range);
    EXPECT_THROW((void)curve.MoveKey(5, Keyframe()), std::out_of_range);
}

}  // namespace
}  // namespace engine
