/*
 * Draws random indexes, points and weighted choices from engine::Random, and finds where a value
 * falls among running sums. The grid points build on the index draw, and RollChance hands its draw
 * to FindChance. The searches return -1 when the value lies beyond the last sum.
 */
#include "foundation/util/OrvChanceUtils.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace game {

std::vector<int32_t> OrvChanceUtils::GetRandomIndexes(int32_t totalLength, int32_t randomLength) {
    std::vector<int32_t> pool(static_cast<size_t>(std::max(totalLength, 0)));
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int32_t> picked;
    // Capping the count keeps the pool from running empty. Each pick is erased from it, so no
    // index comes twice.
    const int32_t count = std::min(totalLength, randomLength);
    for (int32_t i = 0; i < count; ++i) {
        const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        picked.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picked;
}

std::vector<engine::Vector2> OrvChanceUtils::GetRandomPointsInGrid(int32_t numPoints, int32_t numCols, int32_t numRows,
                                                                   float gridWidth, float gridHeight) {
    const std::vector<int32_t> indexes = GetRandomIndexes(numCols * numRows, numPoints);
    const engine::Vector2 cell{gridWidth / static_cast<float>(numCols), gridHeight / static_cast<float>(numRows)};
    // The size follows numPoints: with more points than cells, the surplus entries keep their
    // initial value.
    std::vector<engine::Vector2> points(static_cast<size_t>(std::max(numPoints, 0)));
    for (size_t k = 0; k < indexes.size(); ++k) {
        // Cells are numbered row by row: with 3 columns, index 5 is column 2, row 1.
        const int32_t column = indexes[k] % numCols;
        const int32_t row = indexes[k] / numCols;
        // Takes the cell's centre and moves the grid's middle to the origin. With width 4 and 4
        // columns, column 0 lies at 0.5 + 0 - 2 = -1.5.
        points[k] = cell * 0.5f + engine::Vector2::Scale(cell, {static_cast<float>(column), static_cast<float>(row)}) -
                    engine::Vector2{gridWidth, gridHeight} * 0.5f;
    }
    return points;
}

engine::Vector2 OrvChanceUtils::GetRandomPointOnCircle(engine::Vector2 center, float radius) {
    const float theta = engine::Random::Range(0.f, 360.f) * engine::Mathf::Deg2Rad;
    return center + engine::Vector2{std::cos(theta), std::sin(theta)} * radius;
}

float OrvChanceUtils::GetRandomPosOrNeg(float absMin, float absMax) {
    const float a = std::fabs(absMin);
    const float b = std::fabs(absMax);
    const float v = engine::Random::Range(0.f, 1.f);
    // The first draw picks the sign, the second the size: 2 and 5 give a value from 2 to 5 or from
    // -5 to -2.
    return v > 0.5f ? engine::Random::Range(a, b) : engine::Random::Range(-b, -a);
}

int32_t OrvChanceUtils::RollEqualChance(int32_t totalChances) { return engine::Random::Range(0, totalChances); }

int32_t OrvChanceUtils::RollChance(const std::vector<float>& chances) {
    const float total = std::accumulate(chances.begin(), chances.end(), 0.f);
    // The weights need not add up to 1. Starting above zero matters, because a draw of 0 would
    // select a first entry of weight 0.
    return FindChance(engine::Random::Range(0.001f, total), chances);
}

int32_t OrvChanceUtils::FindChance(float val, const std::vector<float>& chances) {
    float sum = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        sum += chances[i];
        // With {10, 0, 30}, 10 gives index 0 and 10.5 gives 2; the zero weight adds nothing to the
        // sum and is passed over.
        if (sum >= val) return static_cast<int32_t>(i);
    }
    return -1;
}

// `to` is the number of values, not the last one: from 3 with 4 gives 3, 4, 5, 6.
std::vector<int32_t> OrvChanceUtils::GetArrayFromRange(int32_t from, int32_t to) {
    std::vector<int32_t> values(static_cast<size_t>(std::max(to, 0)));
    std::iota(values.begin(), values.end(), from);
    return values;
}

int32_t OrvChanceUtils::GetIndexInLengths(const std::vector<int32_t>& lengths, int32_t target) {
    int32_t sum = 0;
    for (size_t i = 0; i < lengths.size(); ++i) {
        sum += lengths[i];
        // Strictly greater, so a target on a boundary belongs to the next length: in {3, 2}, 2
        // gives 0, 3 gives 1 and 5 gives -1.
        if (sum > target) return static_cast<int32_t>(i);
    }
    return -1;
}

float OrvChanceUtils::GetProgressInRanges(const std::vector<int32_t>& ranges, int32_t target) {
    int32_t start = 0;
    for (size_t i = 0; i < ranges.size(); ++i) {
        const int32_t end = start + ranges[i];
        if (end >= target) {
            // The index plus the fraction covered: in {10, 20}, 15 gives 1 + 5 / 20 = 1.25. A
            // fraction of 1 becomes 0, so 30 gives 1 and the whole part stays the index of the
            // range reached.
            float x = static_cast<float>(target - start) / static_cast<float>(ranges[i]);
            if (x == 1.f) x = 0;
            return static_cast<float>(i) + x;
        }
        start = end;
    }
    return -1;
}

// Like GetProgressInRanges, but the entries are already running totals in ascending order: {10,
// 30} here matches {10, 20} there.
float OrvChanceUtils::GetProgressInTotals(const std::vector<int32_t>& totals, int32_t target) {
    int32_t previous = 0;
    for (size_t i = 0; i < totals.size(); ++i) {
        if (totals[i] >= target) {
            // Avoids dividing by zero when the first total is 0. Later entries cannot get here
            // equal to `previous`, which was below the target.
            float x = totals[i] == previous
                          ? 0.f
                          : static_cast<float>(target - previous) / static_cast<float>(totals[i] - previous);
            if (x == 1.f) x = 0;
            return static_cast<float>(i) + x;
        }
        previous = totals[i];
    }
    return -1;
}

}  // namespace game
