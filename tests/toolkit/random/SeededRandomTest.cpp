/*
 * Checks the seeded random helpers against XXH32 computed separately by Reference, so that exact
 * values are pinned and not just their spread. The hash, bool, fraction, range and shuffle results
 * are rebuilt by hand from the reference hash. Weighted picks are checked from the fraction
 * instead, including a pair whose fraction is 1, and the list form is compared with single picks.
 * The tests share only constants.
 */
#include <gtest/gtest.h>
#include <xxhash.h>

#include <algorithm>
#include <set>
#include <vector>

#include "toolkit/random/RandomUtility.h"

namespace game {
namespace {

using namespace RandomUtility;

// The reference: the library's XXH32 of the four little-endian bytes of data.
uint32_t Reference(int32_t data, int32_t seed) {
    // Shifting an unsigned copy keeps the byte order independent of the machine and of the sign:
    // 12345 (0x3039) gives the bytes 39 30 00 00, and -1 gives four FF bytes.
    const auto bits = static_cast<uint32_t>(data);
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
        static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    return XXH32(bytes, 4, static_cast<uint32_t>(seed));
}

// (data, seed) pairs over the sign and size range of both arguments.
const std::vector<std::pair<int32_t, int32_t>> kPairs{
    {0, 0}, {1, 0}, {-1, 7}, {12345, 42}, {INT32_MAX, -3}, {INT32_MIN, 2024}, {77, INT32_MIN},
};

// A pair whose hash is among the 128 largest (4294967180), so its fraction rounds to exactly 1.
constexpr int32_t kTopData = 765373;
constexpr int32_t kTopSeed = 0;

TEST(SeededRandom, TheHashIsTheLibrarysXxh32OfTheLittleEndianBytes) {
    for (const auto& [data, seed] : kPairs) {
        const uint32_t h = Reference(data, seed);
        EXPECT_EQ(static_cast<uint32_t>(GetHash(data, seed)), h) << data << ", " << seed;
        EXPECT_EQ(GetRandomBool(data, seed), h % 2 == 0);
        EXPECT_EQ(GetValue01(data, seed), static_cast<float>(h) * 0x1p-32f);
    }
    // Guards the constants themselves: floats just below 2^32 are 256 apart, so 4294967180 lies
    // nearer to 2^32 (116 away) than to 4294967040 (140 away), and the fraction becomes 1.
    EXPECT_EQ(Reference(kTopData, kTopSeed), 4294967180u);
    EXPECT_EQ(GetValue01(kTopData, kTopSeed), 1.0f);
}

TEST(SeededRandom, RangesFollowTheHash) {
    for (const auto& [data, seed] : kPairs) {
        // Integer ranges read the hash as a signed number, and a C++ remainder takes the sign of
        // the dividend, so a negative one is lifted by the width. For a hash of -7 and the range 3
        // to 8, -7 % 5 is -2, which becomes 3 and gives 6.
        const auto signedHash = static_cast<int32_t>(Reference(data, seed));
        int64_t r = signedHash % 5;
        if (r < 0) r += 5;
        EXPECT_EQ(GetRange(3, 8, data, seed), 3 + r) << data << ", " << seed;
        int64_t q = signedHash % 10;
        if (q < 0) q += 10;
        EXPECT_EQ(GetRange(-5, 5, data, seed), -5 + q);
        // The float form scales the unsigned fraction instead of taking a remainder: a fraction of
        // 0.25 gives 2.5.
        EXPECT_FLOAT_EQ(GetRange(2.0f, 4.0f, data, seed),
                        2 + 2 * (static_cast<float>(Reference(data, seed)) * 0x1p-32f));
    }
    // The whole int range does not overflow.
    const int64_t span = int64_t{INT32_MAX} - INT32_MIN;
    int64_t r = GetHash(0, 0) % span;
    if (r < 0) r += span;
    EXPECT_EQ(GetRange(INT32_MIN, INT32_MAX, 0, 0), INT32_MIN + r);
    EXPECT_EQ(GetRange(4, 4, 1, 1), 4) << "an empty range gives its minimum";
    EXPECT_EQ(GetRange(9, 2, 1, 1), 9);
}

TEST(SeededRandom, ARangeCoversItsValuesAndNeverItsEnd) {
    std::set<int32_t> small, signedRange;
    for (int32_t data = 0; data < 400; ++data) {
        small.insert(GetRange(3, 8, data, 11));
        signedRange.insert(GetRange(-5, 5, data, 11));
    }
    // Comparing the whole set fails both for a value that is never drawn and for one outside the
    // range, such as the excluded end 8.
    EXPECT_EQ(small, (std::set<int32_t>{3, 4, 5, 6, 7}));
    EXPECT_EQ(*signedRange.begin(), -5);
    EXPECT_EQ(*signedRange.rbegin(), 4);
    EXPECT_NE(GetValue01(10, 3), GetValue01(11, 3)) << "neighbouring data differ";
}

TEST(SeededRandom, WeightedPicks) {
    struct Case {
        std::vector<float> weights;
        int32_t data, seed;
        int32_t expected;
    };
    // Fraction f of (data, seed); the threshold is sum × f.
    const float f = GetValue01(5, 1);
    // The running sums of 1, 2, 3 are 1, 3 and 6, and the first one above the threshold wins. A
    // fraction of 0.4 would give 2.4, past 1 but below 3, so index 1.
    const int32_t pickOfThree = f * 6 < 1 ? 0 : (f * 6 < 3 ? 1 : 2);
    const std::vector<Case> cases{
        {{0, 0, 5}, 5, 1, 2},
        {{0, 0}, 5, 1, -1},
        {{}, 5, 1, -1},
        {{1, 2, 3}, 5, 1, pickOfThree},
        {{1, 2, 3}, kTopData, kTopSeed, 2},  // a fraction of exactly 1: the last entry
        {{1, 2, 0}, kTopData, kTopSeed, 1},  // ... of positive weight
        {{4, 0, 0}, kTopData, kTopSeed, 0},
        {{0, 0}, kTopData, kTopSeed, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetWeightedRandomIndex(std::span<const float>(c.weights), c.data, c.seed),
                  c.expected);
        std::vector<int32_t> ints(c.weights.begin(), c.weights.end());
        EXPECT_EQ(GetWeightedRandomIndex(std::span<const int32_t>(ints), c.data, c.seed),
                  c.expected);
    }
}

TEST(SeededRandom, WeightedListsPickEachEntryWithItsOwnDataAndNeverAZeroWeight) {
    const std::vector<int32_t> weights{0, 3, 0, 1};
    const auto picks = GetWeightedRandomListIndexs(40, std::span<const int32_t>(weights), 100, 9);
    ASSERT_EQ(picks.size(), 40u);
    for (size_t i = 0; i < picks.size(); ++i) {
        EXPECT_EQ(picks[i], GetWeightedRandomIndex(std::span<const int32_t>(weights),
                                                   100 + static_cast<int32_t>(i), 9));
        EXPECT_TRUE(picks[i] == 1 || picks[i] == 3) << "entry " << i << " is " << picks[i];
    }
    // Entry 1 draws with the data whose fraction is exactly 1.
    const std::vector<float> floats{2, 5, 0};
    // Starting one below kTopData puts that pair at index 1. The threshold then equals the full
    // sum 7, and the zero weight at the end must be passed over in favour of the 5.
    const auto top =
        GetWeightedRandomListIndexs(3, std::span<const float>(floats), kTopData - 1, kTopSeed);
    EXPECT_EQ(top[1], 1);
    const std::vector<float> zeros{0, 0};
    EXPECT_EQ(GetWeightedRandomListIndexs(2, std::span<const float>(zeros), 1, 1),
              (std::vector<int32_t>{-1, -1}));
    // The data of each entry wraps at 32 bits.
    const auto wrapped =
        GetWeightedRandomListIndexs(2, std::span<const int32_t>(weights), INT32_MAX, 4);
    EXPECT_EQ(wrapped[1], GetWeightedRandomIndex(std::span<const int32_t>(weights), INT32_MIN, 4));
}

TEST(SeededRandom, TheSeededShuffleIsTheSameDeterministicPermutation) {
    // The same steps with the reference hash: step i swaps i with i + hash(data + i) mod (length −
    // i).
    const auto expectedShuffle = [](int32_t length, int32_t data, int32_t seed) {
        std::vector<int32_t> order(static_cast<size_t>(length));
        for (int32_t i = 0; i < length; ++i) order[static_cast<size_t>(i)] = i;
        // The last place has only itself left to swap with, so the loop stops before it; lengths 0
        // and 1 swap nothing.
        for (int32_t i = 0; i + 1 < length; ++i) {
            // With length 5, i = 3 and a remainder of -1, r becomes 1 and places 3 and 4 swap. The
            // addition data + i is plain int arithmetic here, so starting values must stay clear
            // of INT32_MAX.
            int64_t r = static_cast<int32_t>(Reference(data + i, seed)) % (length - i);
            if (r < 0) r += length - i;
            std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(i + r)]);
        }
        return order;
    };
    for (const auto& [data, seed] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {8, 3}, {-40, 99}}) {
        const auto order = GetShuffledIndexArray(5, data, seed);
        EXPECT_EQ(order, expectedShuffle(5, data, seed));
        EXPECT_EQ(order, GetShuffledIndexArray(5, data, seed));
        auto sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    }
    EXPECT_EQ(GetShuffledIndexArray(1, 3, 3), (std::vector<int32_t>{0}));
    EXPECT_TRUE(GetShuffledIndexArray(0, 3, 3).empty());
}

}  // namespace
}  // namespace game
