#pragma once
// Random helpers. The unseeded forms draw from the engine's random source; the seeded forms turn
// (data, seed) into the same answer on every device and in every run, through XXH32 of the four
// little-endian bytes of `data` with `seed` as the hash's seed. So the n-th object of a layout
// can be placed the same way each time by passing n as data.

#include <xxhash.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace game::RandomUtility {

// --- Unseeded (engine random source) ---

/// An integer draw over [-2147483648, 2147483647).
[[nodiscard]] int32_t GetRandomInt();
/// An integer draw over [minInclusive, maxExclusive).
[[nodiscard]] int32_t GetRange(int32_t minInclusive, int32_t maxExclusive);
/// A float draw over [min, max], both ends included.
[[nodiscard]] float GetRange(float min, float max);
/// An index drawn with chances proportional to the weights; a weight of 0 is never chosen.
/// -1 for an empty array or when no weight is positive.
[[nodiscard]] int32_t GetWeightedRandomIndex(std::span<const int32_t> weights);
[[nodiscard]] int32_t GetWeightedRandomIndex(std::span<const float> weights);
/// 0 … length−1 in shuffled order (length − 1 draws).
[[nodiscard]] std::vector<int32_t> GetShuffledIndexArray(int32_t length);
/// 0 … length−1 with each index moved about ±strength places (one draw per index); a strength
/// of magnitude below 0.5 keeps the order.
[[nodiscard]] std::vector<int32_t> GetDisplacementalShuffledIndexArray(int32_t length,
                                                                       float displacementStrength);
/// The same order driven by Perlin noise sampled every `randomFrequency` along x: no draw, the
/// same arguments always give the same order.
[[nodiscard]] std::vector<int32_t> GetDisplacementalShuffledIndexArray(int32_t length,
                                                                       float displacementStrength,
                                                                       float randomFrequency);
/// `numPoints` points of the unit square, one per cell of a division.x × division.y grid in
/// shuffled order (cells reused in that order when there are more points); `randomness` (0 to
/// 1 per axis) lets a point stray from its cell's centre up to the cell's border. Needs at least
/// one cell when numPoints > 0 (else std::invalid_argument).
[[nodiscard]] std::vector<engine::Vector2> GetRandomPositionsInDividedAreaNormalized(
    engine::Vector2Int division, engine::Vector2 randomness, int32_t numPoints);
/// The same points mapped onto `area`.
[[nodiscard]] std::vector<engine::Vector2> GetRandomPositionsInDividedArea(
    const engine::Rect& area, engine::Vector2Int division, engine::Vector2 randomness,
    int32_t numPoints);
/// (index + 0.5 + j·randomness) / total, j drawn over [-0.5, 0.5]: evenly spread values of 0..1
/// with a jitter. `total` > 0.
[[nodiscard]] float GetRandomProgressNormByIndex(int32_t index, int32_t total, float randomness);
/// min + (max − min) × that progress.
[[nodiscard]] float GetRandomValueInsideRangeByIndex(int32_t index, int32_t total, float min,
                                                     float max, float randomness);
/// range.x + (range.y − range.x) × that progress.
[[nodiscard]] float GetRandomValueInsideRangeByIndex(int32_t index, int32_t total,
                                                     engine::Vector2 range, float randomness);
/// (progress − 0.5) × angleRange: an angle centred on zero.
[[nodiscard]] float GetRandomAngleInsideRangeByIndex(int32_t index, int32_t total, float angleRange,
                                                     float randomness);
/// baseValue plus a float draw over [−variant, variant].
[[nodiscard]] float GetRandomWithVariant(float baseValue, float variant);
/// baseValue plus an integer draw over [−variant, variant], both ends reachable.
[[nodiscard]] int32_t GetRandomWithVariant(int32_t baseValue, int32_t variant);

// --- Seeded ---

namespace detail {
/// XXH32 of data's four little-endian bytes, laid out explicitly so every machine hashes the same.
[[nodiscard]] inline uint32_t SeededHash(int32_t data, int32_t seed) {
    const auto bits = static_cast<uint32_t>(data);
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
        static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    return XXH32(bytes, sizeof bytes, static_cast<uint32_t>(seed));
}
}  // namespace detail

// The three scalar forms are inline: they are the hot path of seeded layouts.

/// XXH32 of data's little-endian bytes with the seed, as a signed integer.
[[nodiscard]] inline int32_t GetHash(int32_t data, int32_t seed) {
    return static_cast<int32_t>(detail::SeededHash(data, seed));
}
/// True when the hash is even.
[[nodiscard]] inline bool GetRandomBool(int32_t data, int32_t seed) {
    return (detail::SeededHash(data, seed) & 1u) == 0;
}
/// The hash as unsigned, rounded to the nearest float, times 2^-32: [0, 1], the 128 largest
/// hashes giving exactly 1.
[[nodiscard]] inline float GetValue01(int32_t data, int32_t seed) {
    return static_cast<float>(detail::SeededHash(data, seed)) * 0x1p-32f;
}
/// minInclusive + (hash mod (maxExclusive − minInclusive)), the remainder taken non-negative;
/// minInclusive when maxExclusive <= minInclusive.
[[nodiscard]] int32_t GetRange(int32_t minInclusive, int32_t maxExclusive, int32_t data,
                               int32_t seed);
/// min + (max − min) × GetValue01.
[[nodiscard]] float GetRange(float min, float max, int32_t data, int32_t seed);
/// The weighted pick with the fraction of (data, seed).
[[nodiscard]] int32_t GetWeightedRandomIndex(std::span<const int32_t> weights, int32_t data,
                                             int32_t seed);
[[nodiscard]] int32_t GetWeightedRandomIndex(std::span<const float> weights, int32_t data,
                                             int32_t seed);
/// `amount` weighted picks, pick i with the fraction of (data + i, seed), the sum wrapping at 32
/// bits; -1 entries when no weight is positive.
[[nodiscard]] std::vector<int32_t> GetWeightedRandomListIndexs(int32_t amount,
                                                               std::span<const int32_t> weights,
                                                               int32_t data, int32_t seed);
[[nodiscard]] std::vector<int32_t> GetWeightedRandomListIndexs(int32_t amount,
                                                               std::span<const float> weights,
                                                               int32_t data, int32_t seed);
/// 0 … length−1 shuffled, step i drawing with (data + i, seed).
[[nodiscard]] std::vector<int32_t> GetShuffledIndexArray(int32_t length, int32_t data,
                                                         int32_t seed);

}  // namespace game::RandomUtility
