// The seeded forms of RandomUtility: every value comes from XXH32 of one integer.
#include <xxhash.h>

#include "toolkit/random/RandomUtility.h"
#include "toolkit/random/RandomDetail.h"

namespace game::RandomUtility {
namespace {

uint32_t Hash(int32_t data, int32_t seed) {
    // The bytes are laid out explicitly so that every machine hashes the same four bytes.
    const auto bits = static_cast<uint32_t>(data);
    const unsigned char bytes[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                    static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    return XXH32(bytes, sizeof bytes, static_cast<uint32_t>(seed));
}

/// data + offset, wrapping at 32 bits.
int32_t Offset(int32_t data, int32_t offset) {
    return static_cast<int32_t>(static_cast<uint32_t>(data) + static_cast<uint32_t>(offset));
}

template <typename W>
int32_t SeededPick(std::span<const W> weights, int32_t data, int32_t seed) {
    return detail::WeightedIndex(weights, detail::WeightSum(weights), GetValue01(data, seed));
}

template <typename W>
std::vector<int32_t> SeededList(int32_t amount, std::span<const W> weights, int32_t data, int32_t seed) {
    const float sum = detail::WeightSum(weights);
    std::vector<int32_t> picks(static_cast<size_t>(std::max(amount, 0)));
    for (int32_t i = 0; i < amount; ++i)
        picks[static_cast<size_t>(i)] = detail::WeightedIndex(weights, sum, GetValue01(Offset(data, i), seed));
    return picks;
}

}  // namespace

int32_t GetHash(int32_t data, int32_t seed) { return static_cast<int32_t>(Hash(data, seed)); }

bool GetRandomBool(int32_t data, int32_t seed) { return (Hash(data, seed) & 1u) == 0; }

float GetValue01(int32_t data, int32_t seed) {
    return static_cast<float>(Hash(data, seed)) * 2.3283064365386963e-10f;  // 2^-32
}

int32_t GetRange(int32_t minInclusive, int32_t maxExclusive, int32_t data, int32_t seed) {
    // In 64 bits, so that a span wider than the int range cannot overflow.
    const int64_t span = static_cast<int64_t>(maxExclusive) - minInclusive;
    if (span <= 0) return minInclusive;
    int64_t r = static_cast<int64_t>(GetHash(data, seed)) % span;
    if (r < 0) r += span;
    return static_cast<int32_t>(minInclusive + r);
}

float GetRange(float min, float max, int32_t data, int32_t seed) { return min + (max - min) * GetValue01(data, seed); }

int32_t GetWeightedRandomIndex(std::span<const int32_t> weights, int32_t data, int32_t seed) {
    return SeededPick(weights, data, seed);
}
int32_t GetWeightedRandomIndex(std::span<const float> weights, int32_t data, int32_t seed) {
    return SeededPick(weights, data, seed);
}

std::vector<int32_t> GetWeightedRandomListIndexs(int32_t amount, std::span<const int32_t> weights, int32_t data,
                                                 int32_t seed) {
    return SeededList(amount, weights, data, seed);
}
std::vector<int32_t> GetWeightedRandomListIndexs(int32_t amount, std::span<const float> weights, int32_t data,
                                                 int32_t seed) {
    return SeededList(amount, weights, data, seed);
}

std::vector<int32_t> GetShuffledIndexArray(int32_t length, int32_t data, int32_t seed) {
    std::vector<int32_t> indices = detail::Identity(length);
    for (int32_t i = 0; i + 1 < length; ++i) {
        const int32_t j = GetRange(i, length, Offset(data, i), seed);
        if (j != i) std::swap(indices[static_cast<size_t>(i)], indices[static_cast<size_t>(j)]);
    }
    return indices;
}

}  // namespace game::RandomUtility
