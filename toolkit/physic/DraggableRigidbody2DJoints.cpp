/*
 * Supplies the joint for each kind of drag and moves its pulling end to the pointer every frame.
 * The spring version hangs the body on a separate kinematic carrier, created once and reused,
 * whereas the target version keeps its joint on the dragged object. In both, the base class calls
 * SetUpJoint at a dynamic pick before any per-frame update, which relies on the joint existing.
 */
#include "toolkit/physic/DraggableRigidbody2DJoints.h"

#include "engine/object/Transform.h"
#include "toolkit/physic/Rigidbody2DDrag.h"

namespace game {

engine::Joint2D* DraggableRigidbody2DSpringJoint::SetUpJoint() {
    if (!joint) {
        engine::GameObject* carrier = engine::GameObject::Create(gameObject()->name() + " Drag Carrier");
        jointBody = carrier->AddComponent<engine::Rigidbody2D>();
        jointBody->SetIsKinematic(true);
        joint = carrier->AddComponent<engine::SpringJoint2D>();
    }
    const engine::Vector2 p = GetMouseWorldPos();
    // The carrier goes to the pick point before the body is connected, so both anchors coincide
    // and the spring starts unstretched.
    jointBody->transform()->SetPosition({p.x, p.y, 0});
    joint->anchor = {0, 0};
    // Local to the dragged body, so the spring keeps holding the spot that was picked as the body
    // turns.
    joint->connectedAnchor = engine::Vector2(transform()->InverseTransformPoint(p));
    joint->dampingRatio = dampingRatio;
    joint->frequency = frequency;
    joint->enableCollision = false;
    // Connected first, so the rest length is what the physics sets on connection (0 here).
    joint->SetConnectedBody(Rb());
    joint->SetAutoConfigureDistance(false);
    joint->SetEnabled(true);
    return joint.get();
}

void DraggableRigidbody2DSpringJoint::OnUpdateDraggingDynamic() { jointBody->MovePosition(GetMouseWorldPos()); }

void DraggableRigidbody2DSpringJoint::UpdateJointOnEndDrag() { joint->SetConnectedBody(nullptr); }

void DraggableRigidbody2DSpringJoint::OnDestroy() {
    // The carrier is an object of its own, so destroying this component would otherwise leave it
    // in the scene.
    if (jointBody) engine::Object::Destroy(jointBody->gameObject());
}

engine::Joint2D* DraggableRigidbody2DTargetJoint::SetUpJoint() {
    return Rigidbody2DDrag::PrepareTargetJoint(joint, *gameObject(), GetMouseWorldPos(), maxForce, dampingRatio,
                                               frequency);
}

// Only the target moves; the anchor stays at the picked spot on the body.
void DraggableRigidbody2DTargetJoint::OnUpdateDraggingDynamic() { joint->target = GetMouseWorldPos(); }

}  // namespace game
