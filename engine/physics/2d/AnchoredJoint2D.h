#pragma once
// The base of 2D joints that hold a point of their own body to a point of the connected body
// (or of the world, without one).

#include "engine/math/Vector2.h"
#include "engine/physics/2d/Joint2D.h"

namespace engine {

class AnchoredJoint2D : public Joint2D {
public:
    /// In this transform's local space.
    Vector2 anchor;
    /// In the connected body's transform's local space; a world point without a connected body.
    Vector2 connectedAnchor;

    /// Both anchors in world space, from the transforms as they are now.
    [[nodiscard]] Vector2 WorldAnchor() const;
    [[nodiscard]] Vector2 WorldConnectedAnchor() const;
};

}  // namespace engine
