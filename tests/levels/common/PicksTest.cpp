/*
 * Checks the two index helpers for lists: a pick that avoids the last one, and a step to the next
 * index that wraps. The tests of the pick create a World first; the wrapping test runs without
 * one.
 */
#include "levels/common/Picks.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/testing/World.h"

namespace game {
namespace {

TEST(Picks, APickOtherThanTheLastNeverRepeatsItAndReachesEveryOther) {
    engine::testing::World world;
    for (int last = 0; last < 5; ++last) {
        std::set<int> seen;
        // With four candidates and roughly even odds, 200 draws make missing one practically
        // impossible.
        for (int i = 0; i < 200; ++i) {
            const int pick = PickIndexOtherThan(5, last);
            ASSERT_GE(pick, 0);
            ASSERT_LT(pick, 5);
            ASSERT_NE(pick, last);
            seen.insert(pick);
        }
        EXPECT_EQ(seen.size(), 4u) << "last " << last;
    }
}

TEST(Picks, ShortAndEmptyListsGiveADefinedAnswer) {
    engine::testing::World world;
    struct Case {
        int count;
        int last;
        int pick;  ///< -2: any index of the list
    };
    // No items give -1, and a single item is picked even when it was the last. A last index
    // outside the list still gives a valid pick.
    const Case table[] = {
        {0, 0, -1}, {-3, 0, -1}, {1, 0, 0},   {1, 5, 0},
        {2, 0, 1},  {2, 1, 0},   {3, -1, -2}, {3, 7, -2},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(testing::Message() << "count " << row.count << ", last " << row.last);
        const int pick = PickIndexOtherThan(row.count, row.last);
        if (row.pick == -2) {
            EXPECT_GE(pick, 0);
            EXPECT_LT(pick, row.count);
        } else {
            EXPECT_EQ(pick, row.pick);
        }
    }
}

TEST(Picks, TheNextIndexWrapsAndAnEmptyListHasNone) {
    struct Case {
        int index;
        int count;
        int next;
    };
    // Indexes outside the list, such as 5 or -1 of 3, lead to 0.
    const Case table[] = {{0, 3, 1}, {1, 3, 2},  {2, 3, 0},  {0, 1, 0},
                          {5, 3, 0}, {-1, 3, 0}, {0, 0, -1}, {2, -1, -1}};
    for (const Case& row : table)
        EXPECT_EQ(NextIndexWrapped(row.index, row.count), row.next)
            << row.index << " of " << row.count;
}

}  // namespace
}  // namespace game
