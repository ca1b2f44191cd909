/*
 * Pins down the numeric behaviour of the float and integer helpers: wrapping of values and angles,
 * rounding, clamping, powers of two, spring smoothing and gradient noise. Mostly these are tables
 * of inputs with hand-computed results, and the smoothing and noise tests instead step through
 * many calls and check bounds, continuity and convergence. SmoothDamp keeps its state in the
 * caller's velocity variable, so a sequence of steps has to pass the same variable back in.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

TEST(Mathf, RepeatPingPongAndDeltaAngleWrapAsTheGameExpects) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // PingPong folds a wrap over twice the length: 5.5 with length 2 wraps over 4 to 1.5, and -0.5
    // wraps to 3.5 and folds back to 0.5. Repeat wraps -0.5 upwards to 1.5 instead of keeping the
    // sign.
    for (const Case& c : std::vector<Case>{{5.5f, 2.0f, 1.5f, 1.5f},
                                           {-0.5f, 2.0f, 1.5f, 0.5f},
                                           {4.0f, 2.0f, 0.0f, 0.0f},
                                           {3.0f, 2.0f, 1.0f, 1.0f},
                                           {-1e-7f, 360.0f, 0.0f, 0.0f}}) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        // The upper bound is strict. In float, 360 - 1e-7 rounds to exactly 360, so the last case
        // needs explicit handling to come out as 0.
        EXPECT_LT(Mathf::Repeat(c.t, c.length), c.length) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
    struct AngleCase {
        float current, target, delta;
    };
    // The difference lies in (-180, 180], so a half turn is reported as +180 from either side.
    // From -720 to 90 is 810 degrees, which leaves 90 after two full turns.
    for (const AngleCase& c : std::vector<AngleCase>{{10, 350, -20},
                                                     {350, 10, 20},
                                                     {0, 180, 180},
                                                     {0, -180, 180},
                                                     {0, 540, 180},
                                                     {-720, 90, 90}}) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    }
    // The result is not wrapped back below 360: 350 plus half of the 20-degree difference is 360,
    // not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
}

TEST(Mathf, RoundsHalvesToEven) {
    struct Case {
        float value;
        int rounded;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. Adding a half and flooring would
    // give 3 for 2.5.
    for (const Case& c : std::vector<Case>{{0.5f, 0},
                                           {1.5f, 2},
                                           {2.5f, 2},
                                           {3.5f, 4},
                                           {-0.5f, 0},
                                           {-1.5f, -2},
                                           {-2.5f, -2},
                                           {0.49f, 0},
                                           {2.51f, 3},
                                           {-2.51f, -3}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, SmallHelpersFollowTheGameConventions) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(1.5f, 0, 1), 1.0f);  // mixed arguments clamp as floats, not ints
    EXPECT_EQ(Mathf::Clamp(-3, 0, 2), 0);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    // Equal ends leave no range to divide by, and the result is then 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // Close to zero the tolerance is tiny: Epsilon passes but 1e-30 does not. Around 1 it is far
    // wider, letting 1e-7 through and rejecting 1e-5.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // The curve is 3t^2 - 2t^3: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value, next, closest;
        bool isPower;
    };
    // The closest power resolves ties upwards: 6 is 2 away from both 4 and 8 and gives 8, while 5
    // is nearer to 4. Zero is not a power, yet its next and closest powers are 1.
    for (const Case& c : std::vector<Case>{{0, 1, 1, false},
                                           {1, 1, 1, true},
                                           {3, 4, 4, false},
                                           {5, 8, 4, false},
                                           {6, 8, 8, false},
                                           {64, 64, 64, true},
                                           {100, 128, 128, false},
                                           {1 << 30, 1 << 30, 1 << 30, true}}) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    }
    // 2^30 is the largest power of two an int can hold, so a larger input has no answer and
    // throws.
    EXPECT_THROW((void)Mathf::NextPowerOfTwo((1 << 30) + 1), std::out_of_range);
}

TEST(MathfSmoothDamp, FirstStepMatchesTheSpringFormula) {
    // omega = 2, x = 0.2, exp = 1 / (1 + x + 0.48x^2 + 0.235x^3).
    const float exp = 1.0f / (1.0f + 0.2f + 0.48f * 0.04f + 0.235f * 0.008f);
    float velocity = 0.0f;
    const float position = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    // The distance to the target is -10 and the step term is (0 + 2 * -10) * 0.1 = -2, so the
    // position is 10 + (-10 - 2) * exp. The velocity is (0 - 2 * -2) * exp.
    EXPECT_NEAR(position, 10.0f - 12.0f * exp, 1e-5f);
    EXPECT_NEAR(velocity, 4.0f * exp, 1e-5f);
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershootingFromBelow) {
    // The 2 s step is far longer than the 0.3 s smoothing time, which is where a plain spring
    // integration would overshoot or oscillate.
    for (const float dt : {1.0f / 60.0f, 0.1f, 0.5f, 2.0f}) {
        float position = 0.0f;
        float velocity = 0.0f;
        float previous = position;
        for (float time = 0.0f; time < 5.0f; time += dt) {
            position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, Mathf::Infinity, dt);
            EXPECT_LE(position, 10.0f) << "dt " << dt;
            EXPECT_GE(position, previous) << "dt " << dt;
            previous = position;
        }
        EXPECT_NEAR(position, 10.0f, 1e-3f) << "dt " << dt;
    }
}

TEST(MathfSmoothDamp, MaxSpeedSlowsTheApproach) {
    float free = 0.0f, freeVelocity = 0.0f, limited = 0.0f, limitedVelocity = 0.0f;
    // Thirty steps of 1/30 s cover one second, so a limit of 2 units per second allows about 2
    // units of travel.
    for (int i = 0; i < 30; ++i) {
        free = Mathf::SmoothDamp(free, 100.0f, freeVelocity, 0.5f, Mathf::Infinity, 1.0f / 30.0f);
        limited = Mathf::SmoothDamp(limited, 100.0f, limitedVelocity, 0.5f, 2.0f, 1.0f / 30.0f);
    }
    EXPECT_GT(free, 50.0f);
    EXPECT_LT(limited, 2.5f);  // about maxSpeed * 1 s
    EXPECT_GT(limited, 1.0f);
}

TEST(MathfSmoothDamp, AngleTakesTheShortWay) {
    float velocity = 0.0f;
    float angle = 350.0f;
    for (int i = 0; i < 300; ++i)
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    // The angle keeps growing past 360 to 370 instead of jumping to 10, because the target is
    // taken as the current angle plus the shortest difference.
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(PerlinNoise, StaysInRangeIsContinuousAndHalfAtLatticePoints) {
    float lowest = 1.0f, highest = 0.0f;
    // The uneven steps sample many different positions inside the cells, on both sides of zero.
    for (float x = -20.0f; x < 20.0f; x += 0.173f) {
        for (float y = -20.0f; y < 20.0f; y += 0.191f) {
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lowest = Mathf::Min(lowest, n);
            highest = Mathf::Max(highest, n);
            EXPECT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 5e-3f) << x << ", " << y;
            EXPECT_NEAR(Mathf::PerlinNoise(x, y + 1e-3f), n, 5e-3f) << x << ", " << y;
        }
        const float n1 = Mathf::PerlinNoise1D(x);
        ASSERT_GE(n1, 0.0f);
        ASSERT_LE(n1, 1.0f);
        EXPECT_NEAR(Mathf::PerlinNoise1D(x + 1e-3f), n1, 5e-3f) << x;
    }
    EXPECT_LT(lowest, 0.25f);  // it is noise, not a constant
    EXPECT_GT(highest, 0.75f);
    for (const float i : {-3.0f, 0.0f, 1.0f, 7.0f, 1000.0f}) {
        // At a lattice point the offset to the nearest corner is zero, so the gradient contributes
        // nothing and the result is the midpoint.
        EXPECT_EQ(Mathf::PerlinNoise(i, 2.0f * i), 0.5f);
        EXPECT_EQ(Mathf::PerlinNoise1D(i), 0.5f);
    }
    // The noise repeats every 256 units. The tolerance absorbs the precision a float loses at
    // 259.3.
    EXPECT_NEAR(Mathf::PerlinNoise(3.3f + 256.0f, -1.7f), Mathf::PerlinNoise(3.3f, -1.7f), 1e-4f);
    EXPECT_EQ(Mathf::PerlinNoise(std::nanf(""), Mathf::Infinity), 0.5f);
}

}  // namespace
}  // namespace engine
