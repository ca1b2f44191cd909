/*
 * Exercises the global random source: seeded sequences, ranges, compound shapes, and a script of
 * preset results that is served before generated ones. Generator state and script are static and
 * shared by the tests, so the fixture resets them around each test. A draw normally advances the
 * state, but a scripted draw does not, which lets a test dictate results without shifting the
 * sequence that follows.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Statics.h"

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    // Resetting before and after keeps a seed or an unused script entry from leaking between
    // tests.
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }

    static std::vector<float> Draws(int count) {
        std::vector<float> draws;
        for (int i = 0; i < count; ++i) draws.push_back(Random::value());
        return draws;
    }
};

TEST_F(RandomTest, SameSeedGivesTheSameSequence) {
    Random::InitState(42);
    const std::vector<float> first = Draws(50);
    Random::InitState(43);
    const std::vector<float> other = Draws(50);
    Random::InitState(42);
    EXPECT_EQ(Draws(50), first);
    EXPECT_NE(other, first);
}

TEST_F(RandomTest, SequenceIsPinnedAcrossMachinesAndBuilds) {
    // Saved seeds replay the same game only while these stay the same.
    Random::InitState(12345);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(Random::Range(0, 1000));
    // These values depend on both the generator and the mapping to a range, so changing either one
    // breaks the pinned sequence.
    EXPECT_EQ(draws, (std::vector<int>{271, 389, 650, 9, 839, 951}));
}

TEST_F(RandomTest, IntRangeExcludesTheUpperBoundAndReachesEveryValueBelow) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    seen.clear();
    // With reversed bounds the first argument stays included and the second excluded, so 5 can
    // occur and 1 cannot.
    for (int i = 0; i < 10000; ++i) seen.insert(Random::Range(5, 1));  // reversed: (1, 5]
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    // The width of this range, 2^32 - 1, does not fit in an int, so computing it in signed
    // arithmetic would overflow.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(RandomTest, FloatDrawsStayWithinBothEnds) {
    Random::InitState(9);
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
        lowest = Mathf::Min(lowest, v);
        highest = Mathf::Max(highest, v);
        const float reversed = Random::Range(1.0f, 0.0f);
        ASSERT_GE(reversed, 0.0f);
        ASSERT_LE(reversed, 1.0f);
        const float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    // About 500 of the 20000 draws should fall in the lowest 0.1 of a range 4 wide, so missing it
    // would point to a skewed mapping.
    EXPECT_LT(lowest, -1.4f);
    EXPECT_GT(highest, 2.4f);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST_F(RandomTest, CompoundDrawsStayInTheirShapes) {
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        const Color c = Random::ColorHSV();
        ASSERT_GE(c.r, 0.0f);
        ASSERT_LE(c.maxColorComponent(), 1.0f);
        ASSERT_EQ(c.a, 1.0f);
    }
}

TEST_F(RandomTest, ScriptedResultsComeFirstAndLeaveTheGeneratorAlone) {
    const Random::State before = Random::GetState();
    // Entries are used in order, one per basic draw. The five calls below use six entries because
    // the circle takes two: 0.5 becomes the radius sqrt(0.5) and 0 the angle.
    Random::Script({3, 0.25, -1.0, 1.0, 0.5, 0.0});
    EXPECT_EQ(Random::Range(0, 5), 3);
    EXPECT_EQ(Random::value(), 0.25f);
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), -1.0f);
    EXPECT_EQ(Random::Range(2, 0), 1);
    EXPECT_EQ(Random::insideUnitCircle(), Vector2(std::sqrt(0.5f), 0.0f));  // radius then angle
    // The state has not moved while the script lasted. It is empty now, so the next draw comes
    // from the generator and advances it.
    EXPECT_EQ(Random::GetState(), before);
    (void)Random::value();
    EXPECT_NE(Random::GetState(), before);
}

TEST_F(RandomTest, ScriptedResultsOutsideTheDrawThrow) {
    struct Case {
        double scripted;
        int a, b;
    };
    // Range(0, 5) accepts whole numbers 0 to 4 and Range(5, 0) accepts 1 to 5. The table tries
    // values just outside both and the fraction 2.5.
    for (const Case& c :
         std::vector<Case>{{5, 0, 5}, {-1, 0, 5}, {2.5, 0, 5}, {0, 5, 0}, {6, 5, 0}}) {
        Random::Script({c.scripted});
        EXPECT_THROW((void)Random::Range(c.a, c.b), std::logic_error)
            << c.scripted << " in " << c.a << ", " << c.b;
    }
    Random::Script({5, 0});
    EXPECT_EQ(Random::Range(5, 0), 5);  // (0, 5] includes 5
    EXPECT_THROW((void)Random::Range(5, 0), std::logic_error);
    Random::Script({1.5});
    EXPECT_THROW((void)Random::value(), std::logic_error);
    Random::Script({3.0});
    EXPECT_THROW((void)Random::Range(0.0f, 2.0f), std::logic_error);
    Random::Script({1, 2});
    Random::ClearScript();
    Random::InitState(1);
    // The cleared entries must not show up here, or this would be the scripted 1. An empty script
    // behaves the same as none, so the second draw matches.
    const float unscripted = Random::value();
    Random::InitState(1);
    Random::Script({});
    EXPECT_EQ(Random::value(), unscripted);
}

TEST_F(RandomTest, StateCanBeSavedAndRestored) {
    Random::InitState(5);
    (void)Draws(3);
    // Saving after three draws shows that the state holds the position in the sequence, not just
    // the seed.
    const Random::State saved = Random::GetState();
    const std::vector<float> next = Draws(10);
    Random::SetState(saved);
    EXPECT_EQ(Draws(10), next);
}

TEST_F(RandomTest, StaticsResetRestoresTheDefaultSequenceAndClearsTheScript) {
    const std::vector<float> defaults = Draws(10);
    Random::InitState(99);
    (void)Draws(5);
    Random::Script({0.5});
    Statics::ResetAll();
    // A surviving script would put 0.5 first, and a surviving seed would change the rest. The
    // default sequence equals that of seed 0.
    EXPECT_EQ(Draws(10), defaults);
    Random::InitState(0);
    EXPECT_EQ(Draws(10), defaults);
}

}  // namespace
}  // namespace engine
