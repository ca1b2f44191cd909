/*
 * Puts a group's children on a grid, taking row and column from each child's index.
 */
#include "toolkit/tool/SceneHelpers.h"

#include <cmath>

#include "engine/object/Transform.h"

namespace game {

void DemoParticleGroup::UpdateLayout() {
    engine::Transform* group = transform();
    const int count = group->childCount();
    if (count == 0) return;
    int columns = static_cast<int>(std::nearbyint(std::sqrt(static_cast<float>(count))));
    // Both choices give at least 1, as count is not 0 here, so the division below is defined.
    if (_isUseCustomLayout) columns = _numColsCustom < 1 ? count : _numColsCustom;
    const engine::Vector3 origin = group->position();
    for (int i = 0; i < count; ++i) {
        // Seven children give 3 columns (√7 ≈ 2.65); child 5 lands in row 1, column 2.
        const int row = i / columns, column = i % columns;
        group->GetChild(i)->SetPosition(origin + engine::Vector3(static_cast<float>(column) * _spacing.x,
                                                                 -static_cast<float>(row) * _spacing.y, 0));
    }
}

}  // namespace game
