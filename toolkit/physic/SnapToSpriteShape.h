#pragma once
// Snaps an object onto the outline of the nearest spline-shaped 2D surface: at the collider's
// offset from the outline, its up axis along the outline's normal.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

class SnapToSpriteShape : public engine::Behaviour {
public:
    /// The transform moved; this component's own when unset.
    engine::Ref<engine::Transform> snapTransform;
    /// World units around this object searched for a shape's collider.
    float detectRadius = 1;
    /// Puts the object on the other side of the outline.
    bool flipNormal = false;

    /// Does nothing when no collider in reach belongs to a spline shape.
    void Snap();
};

}  // namespace game
