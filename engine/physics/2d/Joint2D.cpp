/*
 * Ties a joint's enabled state to its place in the physics world: enabling adds it to the current
 * world, while disabling and destruction both remove it through world_, and do nothing when that
 * is null.
 */
#include "engine/physics/2d/Joint2D.h"

#include "engine/object/GameObject.h"
#include "engine/physics/2d/Physics2DWorld.h"
#include "engine/physics/2d/Rigidbody2D.h"

namespace engine {

Joint2D::~Joint2D() {
    if (world_) world_->Remove(this);
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    OnConnectedBodyChanged();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject()->GetComponent<Rigidbody2D>(); }

void Joint2D::EngineAwake() {
    if (!attachedRigidbody()) gameObject()->AddComponent<Rigidbody2D>();
}

void Joint2D::EngineEnable() { Physics2DWorld::Current().Add(this); }

void Joint2D::EngineDisable() {
    if (world_) world_->Remove(this);
}

}  // namespace engine
