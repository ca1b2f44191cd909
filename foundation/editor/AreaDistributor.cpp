/*
 * SpawnObjects draws a count, sizes square cells so that about that many fill the area's box, and
 * has GenerateGridPositions list their centres. It then takes centres at random, shifts each one
 * and keeps those inside the polygon. The copies are remembered in spawnedObjects so that the next
 * run can remove them first.
 */
#include "foundation/editor/AreaDistributor.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"

namespace game {

void AreaDistributor::ClearSpawnedObjects() {
    for (auto& copy : spawnedObjects)
        if (copy) engine::Object::DestroyImmediate(copy.get());
    spawnedObjects.clear();
}

// Depends on calculatedMinDistance, which SpawnObjects sets; before that it is 0 and the result is
// empty.
std::vector<engine::Vector2> AreaDistributor::GenerateGridPositions(int /*count*/) const {
    std::vector<engine::Vector2> grid;
    if (!spawnArea || !(calculatedMinDistance > 0)) return grid;
    const engine::Bounds box = spawnArea->bounds();
    const float d = calculatedMinDistance;
    // Rounded up so the cells cover the whole box: width 10 with cells of 3 gives 4 columns, the
    // last centre lying at 10.5, just outside.
    const int columns = static_cast<int>(std::ceil(box.size().x / d));
    const int rows = static_cast<int>(std::ceil(box.size().y / d));
    if (columns <= 0) return grid;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            grid.push_back({box.min().x + static_cast<float>(c) * d + d / 2, box.min().y + static_cast<float>(r) * d + d / 2});
    return grid;
}

void AreaDistributor::SpawnObjects() {
    ClearSpawnedObjects();
    if (!spawnArea || !objectTemplate) return;
    // The + 1 makes maxObjects itself a possible draw.
    const int n = engine::Random::Range(minObjects, maxObjects + 1);
    const engine::Bounds box = spawnArea->bounds();
    const float width = box.size().x;
    const float height = box.size().y;
    if (!(width > 0) || !(height > 0) || n <= 0) {
        engine::Log::Warning("AreaDistributor on '" + name() + "': the spawn area has no width or height, or nothing to place");
        return;
    }
    // A 10 by 10 box shared among 25 gives cells of side 2, hence 5 columns and 5 rows.
    calculatedMinDistance = std::sqrt(width * height / static_cast<float>(n));
    std::vector<engine::Vector2> candidates = GenerateGridPositions(n);
    for (int attempt = 0; attempt < 10 * n && static_cast<int>(spawnedObjects.size()) < n && !candidates.empty(); ++attempt) {
        const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        const engine::Vector2 candidate = candidates[pick];
        // Each centre is used once, even if its point is then rejected, so a polygon that fills
        // little of its box can end up with fewer than n copies.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        // With cells of 2 and a factor of 0.5 the shift is at most 1, half a cell.
        const engine::Vector2 point = candidate + engine::Random::insideUnitCircle() * (calculatedMinDistance * randomnessFactor);
        if (!spawnArea->OverlapPoint(point)) continue;
        const engine::Quaternion turn = engine::Quaternion::Euler(0, 0, rotationRange.GetRandomWithin());
        engine::GameObject* copy = engine::Instantiate(objectTemplate, {point.x, point.y, 0}, turn, transform());
        spawnedObjects.emplace_back(copy);
    }
}

}  // namespace game
