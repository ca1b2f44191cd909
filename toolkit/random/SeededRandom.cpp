// The seeded picks, lists and shuffles of RandomUtility; the scalar forms are inline in the header.
#include <cstdint>

#include "toolkit/random/RandomDetail.h"
#include "toolkit/random/RandomUtility.h"

namespace game::RandomUtility {
namespace {

/// data + offset, wrapping at 32 bits.
int32_t Offset(int32_t data, int32_t offset) {
    // Added as unsigned because signed overflow is undefined: 2147483647 + 1 becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(data) + static_cast<uint32_t>(offset));
}

template <typename W>
int32_t SeededPick(std::span<const W> weights, int32_t data, int32_t seed) {
    // The hash fraction takes the place of the engine draw, so the engine's random state is left
    // untouched.
    return detail::WeightedIndex(weights, detail::WeightSum(weights), GetValue01(data, seed));
}

template <typename W>
std::vector<int32_t> SeededList(int32_t amount, std::span<const W> weights, int32_t data,
                                int32_t seed) {
    // Summed once for all picks. Pick i depends only on data + i, so a list started at data + 1
    // repeats this one shifted by a place; keep the data of separate lists further apart than
    // their length.
    const float sum = detail::WeightSum(weights);
    std::vector<int32_t> picks(static_cast<size_t>(std::max(amount, 0)));
    for (int32_t i = 0; i < amount; ++i)
        picks[static_cast<size_t>(i)] =
            detail::WeightedIndex(weights, sum, GetValue01(Offset(data, i), seed));
    return picks;
}

}  // namespace

int32_t GetRange(int32_t minInclusive, int32_t maxExclusive, int32_t data, int32_t seed) {
    // The span in 64 bits, so that one wider than the int range cannot overflow; the remainder
    // in 32 bits where it fits, which divides faster.
    const int64_t span = static_cast<int64_t>(maxExclusive) - minInclusive;
    // Also keeps an empty range from dividing by zero below.
    if (span <= 0) return minInclusive;
    const int32_t hash = GetHash(data, seed);
    int64_t r = span <= INT32_MAX ? hash % static_cast<int32_t>(span) : hash % span;
    // The remainder takes the sign of the hash: -7 mod 5 gives -2, and adding the span makes it 3.
    if (r < 0) r += span;
    // Added in 64 bits, since r alone can exceed the int range; the result is below maxExclusive
    // and fits again.
    return static_cast<int32_t>(minInclusive + r);
}

float GetRange(float min, float max, int32_t data, int32_t seed) {
    // GetValue01 can be exactly 1, so max itself can be returned.
    return min + (max - min) * GetValue01(data, seed);
}

int32_t GetWeightedRandomIndex(std::span<const int32_t> weights, int32_t data, int32_t seed) {
    return SeededPick(weights, data, seed);
}
int32_t GetWeightedRandomIndex(std::span<const float> weights, int32_t data, int32_t seed) {
    return SeededPick(weights, data, seed);
}

std::vector<int32_t> GetWeightedRandomListIndexs(int32_t amount, std::span<const int32_t> weights,
                                                 int32_t data, int32_t seed) {
    return SeededList(amount, weights, data, seed);
}
std::vector<int32_t> GetWeightedRandomListIndexs(int32_t amount, std::span<const float> weights,
                                                 int32_t data, int32_t seed) {
    return SeededList(amount, weights, data, seed);
}

std::vector<int32_t> GetShuffledIndexArray(int32_t length, int32_t data, int32_t seed) {
    std::vector<int32_t> indices = detail::Identity(length);
    for (int32_t i = 0; i + 1 < length; ++i) {
        // Step i hashes its own data value, so changing the offset or the loop order would change
        // every layout built on these shuffles. For length 3, j of 2 and then 1 turns {0, 1, 2}
        // into {2, 1, 0}.
        const int32_t j = GetRange(i, length, Offset(data, i), seed);
        if (j != i) std::swap(indices[static_cast<size_t>(i)], indices[static_cast<size_t>(j)]);
    }
    return indices;
}

}  // namespace game::RandomUtility
