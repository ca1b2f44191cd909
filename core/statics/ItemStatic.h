#pragma once
// The home room's jump tuning per object size, authored in the "StaticSO" asset.

#include <vector>

#include "core/vocabulary/GameEnums.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace game {

/// Every list is indexed by the ItemSize value (Small 0, Medium 1, Big 2); a new record is empty.
struct ItemStatic {
    /// Progress over time 0..1 of both jumps.
    std::vector<engine::AnimationCurve> curveItemJumpDrag;
    /// y is the height of the drag jump, in world units.
    std::vector<engine::Vector3> itemJumpDistanceDrag;
    /// y is the height of the unpack jump above its jump point, in world units.
    std::vector<engine::Vector3> itemJumpDistanceUnpack;

    // A size the asset has no entry for throws std::out_of_range: the asset is incomplete.
    [[nodiscard]] const engine::AnimationCurve& GetCurve(ItemSize size) const;
    [[nodiscard]] engine::Vector3 GetJumpDrag(ItemSize size) const;
    [[nodiscard]] engine::Vector3 GetJumpUnpack(ItemSize size) const;
};

}  // namespace game
