/*
 * Checks the container helpers and then the number helpers, mostly by comparing whole results with
 * literal lists. Where a helper draws at random, the test passes its own draw function, scripts
 * the engine's source, or checks only what holds for every draw. MoveSection gets the closest look
 * because it returns a lazy sequence: it does its work, and reports a bad count, only when
 * ToVector walks it, so the lifetime of its source matters.
 */
#include "foundation/extensions/OrvCollectionExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/extensions/OrvNumberExtensions.h"

namespace game {
namespace {

namespace ext = OrvExtensionMethods;
using engine::testing::World;

TEST(OrvCollections, LookupsAndSafeChanges) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is not equal to itself under ==, so a plain comparison would miss it in the list.
    EXPECT_TRUE(ext::In(nan, std::vector<float>{1.f, nan}));
    EXPECT_TRUE(ext::In(2, std::vector<int>{1, 2}));
    EXPECT_FALSE(ext::In(std::string("A"), std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ext::IndexOf(std::vector<int>{4, 5, 5}, 5), 1);
    EXPECT_EQ(ext::IndexOf(std::vector<int>{4}, 9), -1);
    EXPECT_EQ(ext::GetLastElement(std::vector<int>{4, 7}), 7);

    std::vector<int> list{1};
    EXPECT_TRUE(ext::AddDistinct(list, 2));
    EXPECT_FALSE(ext::AddDistinct(list, 1));
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    list = {3, 1, 3};
    // Only the first match goes: {3, 1, 3} becomes {1, 3}. The return value tells whether anything
    // was removed.
    EXPECT_TRUE(ext::RemoveSafely(list, 3));
    EXPECT_FALSE(ext::RemoveSafely(list, 9));
    EXPECT_EQ(list, (std::vector<int>{1, 3}));

    std::vector<int> seq;
    ext::AddSequenceIncl(seq, 3);
    EXPECT_EQ(seq, (std::vector<int>{0, 1, 2, 3}));
    // The end comes first and the start second. From 5 up to 1 there is nothing to add, so the
    // size stays 4; from 5 up to 6 adds two numbers.
    ext::AddSequenceIncl(seq, 1, 5);
    EXPECT_EQ(seq.size(), 4u);
    ext::AddSequenceIncl(seq, 6, 5);
    EXPECT_EQ(seq, (std::vector<int>{0, 1, 2, 3, 5, 6}));
}

TEST(OrvCollections, MapsMergeAndCloneWithFreshLists) {
    std::map<std::string, int> map{{"a", 1}};
    ext::AddOrSet(map, std::string("a"), 2);
    ext::AddOrSet(map, std::string("b"), 3);
    // On a shared key the merged-in map wins, so b goes from 3 to 9.
    ext::Merge(map, std::map<std::string, int>{{"b", 9}, {"c", 4}});
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 2}, {"b", 9}, {"c", 4}}));

    std::map<int, std::vector<int>> lists{{1, {1, 2}}};
    auto copy = ext::Clone(lists);
    copy[1].push_back(3);
    EXPECT_EQ(lists[1].size(), 2u);
}

TEST(OrvCollections, RemoveNullsKeepsReferencesToDestroyedObjects) {
    World world;
    auto* kept = engine::GameObject::Create("kept");
    auto* destroyed = engine::GameObject::Create("destroyed");
    // Two entries never pointed to an object and must go. The destroyed one once did, and it stays
    // even though its object is gone, so a caller must still check what is left.
    std::vector<engine::Ref<engine::GameObject>> list{nullptr, kept, destroyed, engine::Ref<engine::GameObject>()};
    engine::Object::DestroyImmediate(destroyed);
    ext::RemoveNulls(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), kept);
    EXPECT_TRUE(list[1].IsDestroyed());
}

TEST(OrvCollections, ShuffleRunsFisherYatesFromTheTop) {
    std::vector<char> two{'a', 'b'};
    std::vector<int> asked;
    // Two elements need one draw, with n = 2 as the number of choices. Drawing 0 swaps the last
    // element with the first; drawing 1 in the next call swaps it with itself and changes nothing.
    ext::Shuffle(two, [&](int n) { asked.push_back(n); return 0; });
    EXPECT_EQ(two, (std::vector<char>{'b', 'a'}));
    EXPECT_EQ(asked, std::vector<int>{2});
    ext::Shuffle(two, [](int) { return 1; });
    EXPECT_EQ(two, (std::vector<char>{'b', 'a'}));

    std::vector<int> one{1}, none;
    // With fewer than two elements there is nothing to swap, and a draw would throw and fail the
    // test.
    ext::Shuffle(one, [](int) -> int { throw std::logic_error("no draw for one element"); });
    ext::Shuffle(none, [](int) -> int { throw std::logic_error("no draw for no element"); });

    std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 20; ++i) {
        std::vector<int> copy = many;
        ext::Shuffle(copy);
        // Eight distinct values in eight places show that no element was lost or doubled.
        EXPECT_EQ(std::set<int>(copy.begin(), copy.end()).size(), 8u);
        orders.insert(copy);
    }
    EXPECT_GT(orders.size(), 1u) << "each call has its own seed";
}

TEST(OrvCollections, RandomElementUsesTheEngineSource) {
    World world;
    const std::vector<std::string> names{"a", "b", "c"};
    engine::Random::Script({2, 0});
    EXPECT_EQ(ext::GetRandomElement(names), "c");
    EXPECT_EQ(ext::GetRandomElement(names), "a");
    EXPECT_THROW((void)ext::GetRandomElement(std::vector<int>{}), std::out_of_range);
}

TEST(OrvCollections, MoveSectionMovesTheSectionBeforeTheInsertionPoint) {
    const std::vector<char> source{'a', 'b', 'c', 'd', 'e'};
    struct Case {
        int insertion, start, count;
        std::vector<char> expected;
    };
    // The insertion index refers to the source order. Moving 2 from index 3 to 1 puts d and e
    // before b. An insertion point inside the section or at its end changes nothing, while one
    // outside the list (7 or -1) drops the section. A count of 5 from index 3 is cut to the two
    // elements that exist.
    const Case cases[] = {
        {1, 3, 2, {'a', 'd', 'e', 'b', 'c'}}, {5, 3, 2, {'a', 'b', 'c', 'd', 'e'}}, {7, 3, 2, {'a', 'b', 'c'}},
        {-1, 0, 2, {'c', 'd', 'e'}},          {0, 4, 1, {'e', 'a', 'b', 'c', 'd'}}, {4, 3, 2, {'a', 'b', 'c', 'd', 'e'}},
        {2, 3, 5, {'a', 'b', 'd', 'e', 'c'}},  {2, 1, 0, {'a', 'b', 'c', 'd', 'e'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.insertion << " " << c.start << " " << c.count);
        EXPECT_EQ(ext::MoveSection(source, c.insertion, c.start, c.count).ToVector(), c.expected);
    }
    // Building the sequence with a negative count does not throw; the error appears when it is
    // enumerated.
    auto bad = ext::MoveSection(source, 1, 0, -1);
    EXPECT_THROW((void)bad.ToVector(), std::invalid_argument);

    std::vector<char> live{'x', 'y'};
    // The sequence reads the named list rather than a copy, so later changes show up and the list
    // must outlive it.
    auto moved = ext::MoveSection(live, 0, 1, 1);
    EXPECT_EQ(moved.ToVector(), (std::vector<char>{'y', 'x'}));
    live.push_back('z');
    EXPECT_EQ(moved.ToVector(), (std::vector<char>{'y', 'x', 'z'})) << "enumerates the source again";
}

TEST(OrvCollections, MoveSectionOfATemporaryListKeepsTheList) {
    // The source vector dies at the end of this statement, so the sequence has to own it. A kept
    // reference would dangle by the time ToVector runs.
    const auto moved = ext::MoveSection(std::vector<std::string>{"a", "b", "c", "d", "e"}, 1, 3, 2);
    const auto copy = moved;
    EXPECT_EQ(moved.ToVector(), (std::vector<std::string>{"a", "d", "e", "b", "c"}));
    EXPECT_EQ(copy.ToVector(), moved.ToVector()) << "enumerated again, from the kept list";
}

TEST(OrvNumbers, SignsRangesAndDigits) {
    EXPECT_EQ(ext::Sign(-0.5f), -1);
    EXPECT_EQ(ext::Sign(0.f), 0);
    // NaN counts as positive here, so the result cannot be used to detect it.
    EXPECT_EQ(ext::Sign(std::numeric_limits<float>::quiet_NaN()), 1);
    // The amount is added away from zero: 5 becomes 7 and -5 becomes -7. Zero goes to the negative
    // side.
    EXPECT_EQ(ext::PlusAbsolute(5, 2), 7);
    EXPECT_EQ(ext::PlusAbsolute(-5, 2), -7);
    EXPECT_EQ(ext::PlusAbsolute(0, 2), -2);
    EXPECT_EQ(ext::PlusAbsolute(0.f, 2.f), -2.f);
    EXPECT_TRUE(ext::IsInRange(1.f, 1.f, 2.f));
    // The entries are inclusive upper bounds: up to 5 is slot 0 and up to 10 is slot 1. Values
    // above the last bound or below zero give -1.
    EXPECT_EQ(ext::GetIndexInRangeArray(5, std::vector<int>{5, 10}), 0);
    EXPECT_EQ(ext::GetIndexInRangeArray(6, std::vector<int>{5, 10}), 1);
    EXPECT_EQ(ext::GetIndexInRangeArray(11, std::vector<int>{5, 10}), -1);
    EXPECT_EQ(ext::GetIndexInRangeArray(-1, std::vector<int>{5, 10}), -1);
    EXPECT_EQ(ext::GetIndexInRangeArray(10.f, std::vector<float>{5, 10}), 1);

    struct Digit {
        int32_t value, index, expected;
    };
    // Index 0 is the last digit. For -1234 at index 1 the quotient is -123, whose remainder by 10
    // is -3, so the sign stays. An index that is negative or past the digits gives 0.
    for (const Digit& d : {Digit{1234, 0, 4}, Digit{1234, 2, 2}, Digit{1234, 5, 0}, Digit{-1234, 1, -3},
                           Digit{1234, -1, 0}, Digit{2147483647, 9, 2}, Digit{5, 10, 0}}) {
        SCOPED_TRACE(testing::Message() << d.value << "@" << d.index);
        EXPECT_EQ(ext::GetValueAt(d.value, d.index), d.expected);
    }
    EXPECT_EQ(ext::GetValueAt(uint64_t{9876543210}, 3), 3);
    // 4294967301 is 2^32 + 5, so the cut leaves 5, although the last decimal digit is 1.
    EXPECT_EQ(ext::GetValueAt(uint64_t{4294967301}, 0), 5) << "the quotient is cut to 32 bits";
    EXPECT_EQ(ext::GetValueAt(uint64_t{42}, -2), 0);
    EXPECT_EQ(ext::GetValueAt(uint64_t{42}, 25), 0);
}

TEST(OrvNumbers, RandomDrawsStayInTheirRanges) {
    World world;
    std::set<int> seen;
    // With 200 draws over three values, missing one is practically impossible, so the set shows
    // that both ends are included.
    for (int i = 0; i < 200; ++i) seen.insert(ext::GetRandomBetween({3, 5}));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // Three entries do not form a range of two bounds, and the answer is then 0.
    EXPECT_EQ(ext::GetRandomWithin(std::vector<float>{1, 2, 3}), 0.f);
    engine::Random::Script({1.5});
    EXPECT_EQ(ext::GetRandomWithin(std::vector<float>{1, 2}), 1.5f);
    engine::Random::Script({1.25});
    // The draw is a factor on the value: 10 * 1.25 = 12.5. Ties go to the even neighbour, so 12.5
    // goes down and 7.5 goes up.
    EXPECT_EQ(ext::ApplyOffset(10, 0.5f), 12) << "12.5 rounds to the even 12";
    engine::Random::Script({0.75});
    EXPECT_EQ(ext::ApplyOffset(10, 0.5f), 8) << "7.5 rounds to the even 8";
}

}  // namespace
}  // namespace game
