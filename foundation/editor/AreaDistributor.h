#pragma once
// Scatters copies of a template over a polygon area in an even, jittered pattern: one candidate
// per square cell of the area's box, each moved by up to randomnessFactor of a cell.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "foundation/extensions/FloatRange.h"

namespace game {

class AreaDistributor : public engine::Behaviour {
public:
    engine::Prefab objectTemplate;
    engine::Ref<engine::PolygonCollider2D> spawnArea;
    int minObjects = 10;
    int maxObjects = 100;
    /// Degrees about z.
    FloatRange rotationRange{0, 0};
    bool spawnOnStart = true;
    /// A fraction of a cell.
    float randomnessFactor = 0.5f;

    std::vector<engine::Ref<engine::GameObject>> spawnedObjects;
    /// The side of a cell when the box is shared among the drawn count.
    float calculatedMinDistance = 0;

    void Start() override {
        if (spawnOnStart) SpawnObjects();
    }
    /// Removes the earlier copies and scatters new ones. An area without width or height, or a
    /// drawn count of 0 or less, is refused with a warning (the grid would never end).
    void SpawnObjects();
    /// Destroys at once every copy that still exists.
    void ClearSpawnedObjects();
    /// The cell centres of the area's box for calculatedMinDistance, columns outermost; count is
    /// not used.
    [[nodiscard]] std::vector<engine::Vector2> GenerateGridPositions(int count) const;
};

}  // namespace game
