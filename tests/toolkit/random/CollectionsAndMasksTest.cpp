/*
 * Pins down small helpers for enum masks, stepped random ranges and containers. The mask tests set
 * two conventions against each other: one takes the bit from a member's numeric value, the other
 * from its position in the value list sorted as unsigned. Where a result depends on chance, a test
 * either queues the draws with Random::Script or repeats the call until the whole range of results
 * has shown up. Comparing Random::GetState before and after a call shows that it drew nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

#include "engine/math/Random.h"
#include "engine/testing/World.h"
#include "toolkit/random/ArrayExtension.h"
#include "toolkit/random/EnumExtension.h"
#include "toolkit/random/EnumMaskUtility.h"
#include "toolkit/random/RandomRangeWithStep.h"

namespace game {

// Numbered with a gap, listed out of order, with a member whose value is negative (the largest
// as unsigned), so the two mask conventions part ways.
enum class Side : int32_t { Top = 0, Bottom = 1, Left = 4, Right = 5, Hidden = -1 };
// The positional mask functions get Side's members from this list and have to sort them
// themselves.
template <>
struct EnumValueList<Side> {
    static constexpr std::array values{Side::Right, Side::Top, Side::Hidden, Side::Bottom,
                                       Side::Left};
};

namespace {

using engine::Random;

struct CollectionsFixture : ::testing::Test {
    engine::testing::World world;
    // The script is static state shared between tests, so leftover draws would otherwise feed a
    // later one.
    ~CollectionsFixture() override { Random::ClearScript(); }
};

TEST_F(CollectionsFixture, MasksByNumericValueTakeTheLowFiveBits) {
    struct Case {
        int32_t mask, value;
        bool positive;
    };
    // The bit index is value & 31: 32 gives 0, 33 gives 1 and -1 gives 31.
    const std::vector<Case> cases{
        {0b100, 2, true}, {0b100, 1, false},     {1, 32, true},
        {1, 33, false},   {INT32_MIN, 31, true}, {INT32_MIN, -1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnumMaskUtility::IsEnumPositive(c.mask, c.value), c.positive) << c.value;
    int32_t mask = 0;
    EnumMaskUtility::SetPositive(mask, 4);
    EnumMaskUtility::SetPositive(mask, 31);
    EXPECT_EQ(mask, static_cast<int32_t>(0x80000010u));
    // 36 & 31 = 4, so this clears the bit that value 4 set and leaves bit 31, the sign bit.
    EnumMaskUtility::SetNegative(mask, 36);
    EXPECT_EQ(mask, INT32_MIN);
}

TEST_F(CollectionsFixture, MasksByPositionUseTheValueListOrderedAsUnsigned) {
    // Value list: Top, Bottom, Left, Right, Hidden (−1 is the largest unsigned value).
    EXPECT_EQ(EnumMaskUtility::GetEnumValues<Side>(0b10110),
              (std::vector<Side>{Side::Bottom, Side::Left, Side::Hidden}));
    EXPECT_EQ(EnumMaskUtility::GetEnumValues<Side>(static_cast<int32_t>(0xFFFFFFE0u)),
              std::vector<Side>{})
        << "bits beyond the member count are ignored";
    std::vector<std::pair<Side, bool>> seen;
    // Members whose bit is clear are visited too, with `false`; the set bits 0 and 3 are Top and
    // Right.
    EnumMaskUtility::ForeachEnum<Side>(0b01001, [&](Side s, bool on) { seen.emplace_back(s, on); });
    EXPECT_EQ(seen, (std::vector<std::pair<Side, bool>>{{Side::Top, true},
                                                        {Side::Bottom, false},
                                                        {Side::Left, false},
                                                        {Side::Right, true},
                                                        {Side::Hidden, false}}));
    // By numeric value, bit 4 is Left; by position it is Hidden.
    EXPECT_TRUE(EnumMaskUtility::IsEnumPositive(0b10000, static_cast<int32_t>(Side::Left)));
    EXPECT_EQ(EnumMaskUtility::GetEnumValues<Side>(0b10000), std::vector<Side>{Side::Hidden});
}

TEST_F(CollectionsFixture, ARandomEnumComesFromTheMaskedMembers) {
    const Random::State before = Random::GetState();
    EXPECT_EQ(EnumMaskUtility::GetRandomEnum<Side>(0, Side::Right), Side::Right);
    EXPECT_EQ(Random::GetState(), before) << "an empty mask draws nothing";
    // Bits 0 and 2 select {Top, Left}, and the scripted 1 is the index into that selection.
    Random::Script({1});
    EXPECT_EQ(EnumMaskUtility::GetRandomEnum<Side>(0b00101, Side::Right), Side::Left);
}

TEST_F(CollectionsFixture, MembershipTests) {
    const std::array<Side, 2> pair{Side::Top, Side::Left};
    EXPECT_TRUE(EnumExtension::IsOneOf(Side::Left, pair));
    EXPECT_FALSE(EnumExtension::IsOneOf(Side::Right, pair));
    EXPECT_TRUE(EnumExtension::IsNotOf(Side::Right, pair));
    const std::vector<Side> none;
    EXPECT_FALSE(EnumExtension::IsOneOf(Side::Top, none));
    EXPECT_TRUE(EnumExtension::IsNotOf(Side::Top, none));
}

TEST_F(CollectionsFixture, RangesWithAStepGiveOnlyMultiplesOfIt) {
    std::set<float> stepped;
    const RandomRangeWithStep threes(1, 10, 3);
    // These draws are unscripted: with three possible outcomes, 200 rounds make a missing one
    // practically impossible.
    for (int i = 0; i < 200; ++i) stepped.insert(threes.GetRandomValue());
    EXPECT_EQ(stepped, (std::set<float>{3, 6, 9}));
    // A negative step turns stepping off, and the scripted draw comes back as it is.
    Random::Script({7.25});
    EXPECT_FLOAT_EQ(RandomRangeWithStep(1, 10, -1).GetRandomValue(), 7.25f)
        << "no step: a float draw";
    EXPECT_FLOAT_EQ(RandomRangeWithStep::Default().GetRandomValue(), 1);
    EXPECT_FLOAT_EQ(RandomRangeWithStep::Constant(4.5f).GetRandomValue(), 4.5f);
    const Random::State before = Random::GetState();
    // The multiples next to the range are 1 and 2, both outside it, so the minimum is returned
    // without a draw.
    EXPECT_FLOAT_EQ(RandomRangeWithStep(1.2f, 1.8f, 1).GetRandomValue(), 1.2f)
        << "no multiple inside";
    EXPECT_EQ(Random::GetState(), before);
}

TEST_F(CollectionsFixture, ArrayHelpers) {
    EXPECT_EQ(ArrayExtension::ArrayRange(4), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(ArrayExtension::ArrayRange(-2).empty());

    // One draw per entry, the last included: over [0, 3), [0, 2), [0, 1).
    std::vector<char> letters{'a', 'b', 'c'};
    // The draws act as offsets from the current index: entry 0 swaps with 0 + 2, giving c b a;
    // entry 1 with 1 + 1, giving c a b; the last stays put.
    Random::Script({2, 1, 0});
    EXPECT_EQ(&ArrayExtension::Shuffle(letters), &letters);
    EXPECT_EQ(letters, (std::vector<char>{'c', 'a', 'b'}));
    Random::Script({9});
    EXPECT_EQ(Random::Range(0, 10), 9) << "all three scripted draws were taken";

    const std::vector<int> values{5, 6, 7};
    // Indices outside the list are pulled to its ends, -3 to 0 and 9 to 2. An empty list has no
    // end to clamp to and throws.
    EXPECT_EQ(ArrayExtension::GetElementClamp(values, -3), 5);
    EXPECT_EQ(ArrayExtension::GetElementClamp(values, 9), 7);
    Random::Script({1});
    EXPECT_EQ(ArrayExtension::GetRandomElement(values), 6);
    EXPECT_THROW((void)ArrayExtension::GetElementClamp(std::vector<int>{}, 0), std::out_of_range);

    std::vector<int> list{1, 2, 3, 4};
    // The last entry fills the gap, so nothing else has to shift but the order is lost; removing
    // the last index just shortens the list.
    ArrayExtension::RemoveBySwapBack(list, 1);
    EXPECT_EQ(list, (std::vector<int>{1, 4, 3}));
    ArrayExtension::RemoveBySwapBack(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 4}));

    std::map<std::string, int> dict{{"a", 1}};
    ArrayExtension::AddOrSet(dict, std::string("a"), 5);
    ArrayExtension::AddOrSet(dict, std::string("b"), 2);
    EXPECT_EQ(dict, (std::map<std::string, int>{{"a", 5}, {"b", 2}}));
}

}  // namespace
}  // namespace game
