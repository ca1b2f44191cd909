/*
 * Ties a collider to the physics world: enabling adds it, disabling or destruction removes it, and
 * queries and shape changes are passed on while it is registered.
 */
#include "engine/physics/2d/Collider2D.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/Physics2DWorld.h"
#include "engine/physics/2d/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    if (world_) world_->Remove(this, false);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Starts at the collider's own object, so a body there wins over one on a parent.
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* body = t->gameObject()->GetComponent<Rigidbody2D>()) return body;
    return nullptr;
}

Bounds Collider2D::bounds() const {
    if (!world_) return {};
    // Must precede the read, so that transforms moved since the last step are taken in.
    world_->Sync();
    return world_->BoundsOf(*this);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!world_) return false;
    world_->Sync();
    return world_->Contains(*this, point);
}

void Collider2D::MarkShapeChanged() {
    // Set even when unregistered, so a change made then is still recorded.
    shapeChanged_ = true;
    if (world_) world_->Resync(*this);
}

void Collider2D::EngineEnable() { Physics2DWorld::Current().Add(this); }

void Collider2D::EngineDisable() {
    if (world_) world_->Remove(this);
}

}  // namespace engine
