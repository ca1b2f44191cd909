/*
 * Resolves both anchors through the transforms on each call, caching nothing; local z goes in as 0
 * and the world z that comes out is dropped.
 */
#include "engine/physics/2d/AnchoredJoint2D.h"

#include "engine/object/Transform.h"
#include "engine/physics/2d/Rigidbody2D.h"

namespace engine {

Vector2 AnchoredJoint2D::WorldAnchor() const {
    const Vector3 p = transform()->TransformPoint({anchor.x, anchor.y, 0});
    return {p.x, p.y};
}

Vector2 AnchoredJoint2D::WorldConnectedAnchor() const {
    Rigidbody2D* other = connectedBody();
    if (!other) return connectedAnchor;
    const Vector3 p = other->transform()->TransformPoint({connectedAnchor.x, connectedAnchor.y, 0});
    return {p.x, p.y};
}

}  // namespace engine
