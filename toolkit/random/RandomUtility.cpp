/*
 * Turns the engine's random source into integers, floats, weighted picks, shuffled orders and
 * jittered positions. The weighted forms share one walk over the weights, and the displaced orders
 * build one float key per index and sort by it. The grid positions shuffle the cells first and
 * then jitter a point inside each chosen cell. The by-index helpers all go through one progress
 * value that is then scaled to a range or an angle. Results depend on the state of the shared
 * engine source, so adding, removing or reordering draws changes what later calls give; only the
 * Perlin order draws nothing.
 */
#include "toolkit/random/RandomUtility.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "toolkit/random/RandomDetail.h"

namespace game::RandomUtility {
namespace {

using engine::Random;

/// Sorts the indices by key with an exchange sort that fixes where equal keys end up.
std::vector<int32_t> SortByKeys(std::vector<float> keys) {
    // Every swap below is made on both arrays, so indices[k] stays the original place of keys[k].
    std::vector<int32_t> indices = detail::Identity(static_cast<int32_t>(keys.size()));
    // Each pass leaves the largest key of 0…n at n, in quadratic time overall. Equal keys are not
    // kept in index order: keys {2, 1, 1} return {2, 1, 0}, where a stable sort would return {1,
    // 2, 0}. Replacing this with a library sort would therefore change the orders on ties.
    for (size_t n = keys.size(); n-- > 1;)
        for (size_t j = n; j-- > 0;)
            if (keys[n] < keys[j]) {
                std::swap(keys[n], keys[j]);
                std::swap(indices[n], indices[j]);
            }
    return indices;
}

template <typename W>
int32_t UnseededPick(std::span<const W> weights) {
    const float sum = detail::WeightSum(weights);
    // One draw is made even when no weight is positive. Weights {1, 0, 3} sum to 4: a fraction of
    // 0.2 gives the threshold 0.8 and index 0, while 0.25 gives 1, which the running total must
    // exceed, so index 2.
    return detail::WeightedIndex(weights, sum, Random::value());
}

}  // namespace

int32_t GetRandomInt() {
    return Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

int32_t GetRange(int32_t minInclusive, int32_t maxExclusive) {
    return Random::Range(minInclusive, maxExclusive);
}

float GetRange(float min, float max) {
    return Random::Range(min, max);
}

int32_t GetWeightedRandomIndex(std::span<const int32_t> weights) {
    return UnseededPick(weights);
}
int32_t GetWeightedRandomIndex(std::span<const float> weights) {
    return UnseededPick(weights);
}

std::vector<int32_t> GetShuffledIndexArray(int32_t length) {
    std::vector<int32_t> indices = detail::Identity(length);
    // The last place has only itself left to swap with, so the loop stops before it and saves a
    // draw.
    for (int32_t i = 0; i + 1 < length; ++i) {
        // Drawing from i onwards leaves the places already filled alone; drawing from 0 would make
        // some orders likelier than others.
        const int32_t j = Random::Range(i, length);
        if (j != i) std::swap(indices[static_cast<size_t>(i)], indices[static_cast<size_t>(j)]);
    }
    return indices;
}

std::vector<int32_t> GetDisplacementalShuffledIndexArray(int32_t length,
                                                         float displacementStrength) {
    std::vector<float> keys(static_cast<size_t>(std::max(length, 0)));
    // Neighbours change places when their noise outweighs the gap of 1 between them: at strength
    // 2, draws of 0.9 and -0.2 give index 0 the key 1.8 and index 1 the key 0.6, so 1 comes first.
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = static_cast<float>(i) + Random::Range(-1.0f, 1.0f) * displacementStrength;
    return SortByKeys(std::move(keys));
}

std::vector<int32_t> GetDisplacementalShuffledIndexArray(int32_t length, float displacementStrength,
                                                         float randomFrequency) {
    std::vector<float> keys(static_cast<size_t>(std::max(length, 0)));
    for (size_t i = 0; i < keys.size(); ++i) {
        // The second coordinate is fixed, so only i × randomFrequency moves the sample; a
        // frequency of 0 gives every key the same offset.
        const float noise =
            engine::Mathf::PerlinNoise(static_cast<float>(i) * randomFrequency, 0.13f);
        keys[i] = static_cast<float>(i) + noise * displacementStrength;
    }
    return SortByKeys(std::move(keys));
}

std::vector<engine::Vector2> GetRandomPositionsInDividedAreaNormalized(engine::Vector2Int division,
                                                                       engine::Vector2 randomness,
                                                                       int32_t numPoints) {
    const int32_t cols = division.x;
    const int32_t rows = division.y;
    // Multiplied in 64 bits, since 65536 × 65536 does not fit in 32.
    const int64_t cells = static_cast<int64_t>(cols) * rows;
    // Both sides are tested on their own because two negative ones have a positive product. The
    // upper bound keeps the narrowing of cells below exact.
    if (numPoints > 0 && (cols <= 0 || rows <= 0 || cells > std::numeric_limits<int32_t>::max()))
        throw std::invalid_argument(
            "GetRandomPositionsInDividedAreaNormalized: the division has no cell");
    // The whole grid is shuffled even for a few points, which costs cells − 1 draws.
    const std::vector<int32_t> order =
        GetShuffledIndexArray(static_cast<int32_t>(std::max<int64_t>(cells, 0)));
    std::vector<engine::Vector2> points;
    points.reserve(static_cast<size_t>(std::max(numPoints, 0)));
    for (int32_t i = 0; i < numPoints; ++i) {
        // With 4 cells, point 5 takes order[1] again.
        const int32_t cell = order[static_cast<size_t>(i % static_cast<int32_t>(cells))];
        const auto column = static_cast<float>(cell % cols);
        const auto row = static_cast<float>(cell / cols);
        // Each point draws x before y.
        const float a = Random::Range(-randomness.x, randomness.x);
        // Column 2 of 4 has its centre at 0.625; a of -1 or 1 reaches the borders 0.5 and 0.75.
        const float u = (column + 0.5f + 0.5f * a) / static_cast<float>(cols);
        const float b = Random::Range(-randomness.y, randomness.y);
        const float v = (row + 0.5f + 0.5f * b) / static_cast<float>(rows);
        points.push_back({u, v});
    }
    return points;
}

std::vector<engine::Vector2> GetRandomPositionsInDividedArea(const engine::Rect& area,
                                                             engine::Vector2Int division,
                                                             engine::Vector2 randomness,
                                                             int32_t numPoints) {
    std::vector<engine::Vector2> points =
        GetRandomPositionsInDividedAreaNormalized(division, randomness, numPoints);
    for (engine::Vector2& p : points) p = {area.x + area.width * p.x, area.y + area.height * p.y};
    return points;
}

float GetRandomProgressNormByIndex(int32_t index, int32_t total, float randomness) {
    // Drawn even when randomness is 0, so the number of draws does not depend on it. Index 1 of 4
    // at randomness 1 falls in 0.25 to 0.5; above 1 the slots of neighbours overlap.
    const float jitter = Random::Range(-0.5f, 0.5f);
    return (static_cast<float>(index) + 0.5f + jitter * randomness) / static_cast<float>(total);
}

float GetRandomValueInsideRangeByIndex(int32_t index, int32_t total, float min, float max,
                                       float randomness) {
    return min + (max - min) * GetRandomProgressNormByIndex(index, total, randomness);
}

float GetRandomValueInsideRangeByIndex(int32_t index, int32_t total, engine::Vector2 range,
                                       float randomness) {
    return GetRandomValueInsideRangeByIndex(index, total, range.x, range.y, randomness);
}

float GetRandomAngleInsideRangeByIndex(int32_t index, int32_t total, float angleRange,
                                       float randomness) {
    // Three items over 90 without jitter land at -30, 0 and 30.
    return (GetRandomProgressNormByIndex(index, total, randomness) - 0.5f) * angleRange;
}

float GetRandomWithVariant(float baseValue, float variant) {
    return baseValue + Random::Range(-variant, variant);
}

int32_t GetRandomWithVariant(int32_t baseValue, int32_t variant) {
    // The integer draw leaves out its upper end, hence the + 1: a variant of 2 draws from -2 to 2.
    // The variant must be below the int maximum for the + 1 to fit.
    return baseValue + Random::Range(-variant, variant + 1);
}

}  // namespace game::RandomUtility
