#pragma once
// The random-pick, chance and progress operations of OrvUtils (engine random source).

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace game {

struct OrvChanceUtils {
    /// min(totalLength, randomLength) distinct values of 0 .. totalLength - 1, in draw order.
    [[nodiscard]] static std::vector<int32_t> GetRandomIndexes(int32_t totalLength, int32_t randomLength);
    /// Centres of distinct random cells of a numCols × numRows grid of that size around the origin,
    /// rows from the bottom; entries beyond the number of cells stay (0, 0). Columns and rows >= 1.
    [[nodiscard]] static std::vector<engine::Vector2> GetRandomPointsInGrid(int32_t numPoints, int32_t numCols,
                                                                            int32_t numRows, float gridWidth = 7.2f,
                                                                            float gridHeight = 12.8f);
    [[nodiscard]] static engine::Vector2 GetRandomPointOnCircle(engine::Vector2 center, float radius);
    /// A draw between |absMin| and |absMax|, positive or negative with even chances.
    [[nodiscard]] static float GetRandomPosOrNeg(float absMin, float absMax);
    /// An integer draw in [0, totalChances).
    [[nodiscard]] static int32_t RollEqualChance(int32_t totalChances);
    /// An index picked with probability proportional to its weight; a leading 0 is never picked.
    [[nodiscard]] static int32_t RollChance(const std::vector<float>& chances);
    /// The first index whose running sum reaches val; -1 beyond the total.
    [[nodiscard]] static int32_t FindChance(float val, const std::vector<float>& chances);
    /// `to` consecutive integers from `from`: the second argument is a count.
    [[nodiscard]] static std::vector<int32_t> GetArrayFromRange(int32_t from, int32_t to);
    /// The first index whose running sum exceeds target; -1 at or beyond the total.
    [[nodiscard]] static int32_t GetIndexInLengths(const std::vector<int32_t>& lengths, int32_t target);
    /// Range index plus the fraction into it, where a fraction of exactly 1 counts as 0 (so
    /// ranges 10, 10 and target 10 give 0); -1 beyond the total.
    [[nodiscard]] static float GetProgressInRanges(const std::vector<int32_t>& ranges, int32_t target);
    /// The same over ascending cumulative totals.
    [[nodiscard]] static float GetProgressInTotals(const std::vector<int32_t>& totals, int32_t target);
};

}  // namespace game
