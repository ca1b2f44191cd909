/*
 * Drags a body through a spring instead of moving it directly. The mouse callbacks feed three
 * handlers: the first casts a ray, stores the hit's depth and creates the attachment point, the
 * second moves that point with the pointer, and the last destroys it. jointTrans links them: while
 * it is unset, moving and ending do nothing.
 */
#include "toolkit/physic/DragRigidbody.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "toolkit/physic/CameraPlane.h"

namespace game {

void DragRigidbody::OnMouseDown() { HandleInputBegin(engine::Input::mousePosition()); }
void DragRigidbody::OnMouseDrag() { HandleInput(engine::Input::mousePosition()); }
void DragRigidbody::OnMouseUp() { HandleInputEnd(engine::Input::mousePosition()); }

void DragRigidbody::HandleInputBegin(engine::Vector3 screenPosition) {
    const engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit)) return;
    if (hit.collider->gameObject()->layer != engine::LayerMask::NameToLayer("Interactive")) return;
    // Measured once from the hit, so an unmoved pointer maps back to the same point and the first
    // HandleInput causes no jump.
    dragDepth = CameraPlane::CameraToPointDepth(*camera, hit.point);
    jointTrans = AttachJoint(hit.rigidbody, hit.point);
}

void DragRigidbody::HandleInput(engine::Vector3 screenPosition) {
    if (!jointTrans) return;
    jointTrans->SetPosition(CameraPlane::ScreenToWorldPlanePoint(*engine::Camera::main(), dragDepth, screenPosition));
}

void DragRigidbody::HandleInputEnd(engine::Vector3) {
    if (jointTrans) engine::Object::Destroy(jointTrans->gameObject());
}

engine::Transform* DragRigidbody::AttachJoint(engine::Rigidbody* body, engine::Vector3 attachmentPosition) {
    engine::GameObject* point = engine::GameObject::Create("Attachment Point");
    // Placed before the joint is connected, so the body is joined at the hit point and not at the
    // origin.
    point->transform()->SetPosition(attachmentPosition);
    // Kinematic, so the springs pull the body towards the point and cannot drag the point off the
    // pointer.
    point->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* joint = point->AddComponent<engine::ConfigurableJoint>();
    joint->SetConnectedBody(body);
    joint->configuredInWorldSpace = true;
    joint->xDrive = joint->yDrive = joint->zDrive = NewJointDrive(force, damping);
    joint->slerpDrive = NewJointDrive(force, damping);
    // The slerp drive set above takes effect only in this mode.
    joint->rotationDriveMode = engine::RotationDriveMode::Slerp;
    return point->transform();
}

engine::JointDrive DragRigidbody::NewJointDrive(float springForce, float damper) const {
    // The infinite limit leaves the pull uncapped: a spring of 600 stretched by 0.5 pulls with 300
    // before damping.
    return {springForce, damper, std::numeric_limits<float>::infinity()};
}

}  // namespace game
