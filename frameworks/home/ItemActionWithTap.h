#pragma once
// The jumps and drag threshold of one home-room object, tuned by its size in "StaticSO": the
// unpack jump out of the box, the little jump when it is picked, and the threshold a finger's
// movement must pass before the object follows it.

#include "core/vocabulary/GameEnums.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

struct ItemActionWithTap {
    /// The object may be picked: set when its unpack jump lands.
    bool isAvailble = false;
    engine::Ref<engine::Transform> trans;
    ItemSize itemSize = ItemSize::Small;
    /// The threshold has been passed since the last pick.
    bool isDragging = false;

    void Apply(engine::Transform* transform, ItemSize size);
    /// Up by the size's drag height (kept below the view's top less 0.2) in 0.3 s, upright.
    void JumpWithDrag();
    void BegginDragging();
    /// `movement`: one touch event's world movement; 0.02 world units² or more starts the drag.
    void Dragging(engine::Vector3 movement);
    void Dropping() {}
    /// Out of the box: to the size's unpack height above `from`, to a random x in [-1.5, 1.5]
    /// within the view, tilted at random; pickable once the x move has landed (0.5 s).
    void JumpUnpack(engine::Vector3 from);
    void JumpUnpackTutorial(engine::Vector3 from) { JumpUnpack(from); }

    /// World units² of one touch event's movement from which the object follows the finger.
    static constexpr float kDragThreshold = 0.02f;
    /// Half the width of the band the unpack jump lands in.
    static constexpr float kUnpackSpread = 1.5f;
};

}  // namespace game
