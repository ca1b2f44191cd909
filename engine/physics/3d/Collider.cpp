/*
 * Enters a collider into the physics world when enabled and takes it out when disabled or
 * destroyed, with world_ telling whether there is anything to leave.
 */
#include "engine/physics/3d/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/3d/Physics3DWorld.h"
#include "engine/physics/3d/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->Remove(this, false);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Starts at the collider's own object, so a body there wins over one on a parent.
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>()) return body;
    return nullptr;
}

Bounds Collider::bounds() const {
    if (!world_) return {};
    // Synchronises first so that transforms moved since the last step count.
    world_->Sync();
    return world_->BoundsOf(*this);
}

void Collider::EngineEnable() { Physics3DWorld::Current().Add(this); }

void Collider::EngineDisable() {
    if (world_) world_->Remove(this);
}

// Both accessors give nullptr when the message has no collider.
GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
