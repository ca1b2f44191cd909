#pragma once
// What the seeded and unseeded forms share: the identity order and the weighted walk.

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

namespace game::RandomUtility::detail {

/// 0 … length−1; empty for a length of 0 or less.
[[nodiscard]] inline std::vector<int32_t> Identity(int32_t length) {
    std::vector<int32_t> indices(static_cast<size_t>(std::max(length, 0)));
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

/// The total of the weights, accumulated as a float in array order.
template <typename W>
[[nodiscard]] float WeightSum(std::span<const W> weights) {
    float sum = 0;
    for (const W w : weights) sum += static_cast<float>(w);
    return sum;
}

/// The first index whose running total passes sum × fraction, weights of 0 skipped. A fraction
/// of 1 (or a threshold rounded up onto the sum) is the top end of the last entry of positive
/// weight; -1 when no weight is positive.
template <typename W>
[[nodiscard]] int32_t WeightedIndex(std::span<const W> weights, float sum, float fraction) {
    const float threshold = sum * fraction;
    float running = 0;
    int32_t lastPositive = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        const float w = static_cast<float>(weights[i]);
        if (w == 0) continue;
        running += w;
        if (w > 0) lastPositive = static_cast<int32_t>(i);
        if (running > threshold) return static_cast<int32_t>(i);
    }
    return lastPositive;
}

}  // namespace game::RandomUtility::detail
