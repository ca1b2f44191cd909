/*
 * Ties the joint's time in the physics world to its enabled state and lifetime, and places the
 * connected anchor when a body is set.
 */
#include "engine/physics/3d/ConfigurableJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/3d/Physics3DWorld.h"
#include "engine/physics/3d/Rigidbody.h"

namespace engine {

ConfigurableJoint::ConfigurableJoint() = default;

ConfigurableJoint::~ConfigurableJoint() {
    if (world_) world_->Remove(this);
}

void ConfigurableJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    // With the flag off the body is still replaced, but connectedAnchor keeps its numbers, now
    // read in the new body's space.
    if (!autoConfigureConnectedAnchor) return;
    // Uses the poses and anchor as they are at this call, so set those first.
    const Vector3 world = WorldAnchor();
    connectedAnchor = body ? body->transform()->InverseTransformPoint(world) : world;
}

Vector3 ConfigurableJoint::WorldAnchor() const { return transform()->TransformPoint(anchor); }

void ConfigurableJoint::EngineAwake() {
    if (!gameObject()->GetComponent<Rigidbody>()) gameObject()->AddComponent<Rigidbody>();
}

void ConfigurableJoint::EngineEnable() { Physics3DWorld::Current().Add(this); }

void ConfigurableJoint::EngineDisable() {
    if (world_) world_->Remove(this);
}

}  // namespace engine
