#pragma once
// Drags a 3D body on the "Interactive" layer with the pointer: a hidden attachment point, held
// to the body by spring drives, moves in the plane at the hit's depth from the main camera.

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/3d/ConfigurableJoint.h"
#include "engine/physics/3d/Rigidbody.h"

namespace game {

class DragRigidbody : public engine::Behaviour {
public:
    /// Spring of the drives.
    float force = 600;
    /// Damper of the drives.
    float damping = 6;
    /// The attachment point while a drag runs.
    engine::Ref<engine::Transform> jointTrans;
    /// Depth of the hit in the main camera's own space.
    float dragDepth = 0;

    /// Screen pixels. A ray from the main camera must first hit an object on the "Interactive"
    /// layer; otherwise nothing happens.
    void HandleInputBegin(engine::Vector3 screenPosition);
    void HandleInput(engine::Vector3 screenPosition);
    /// Destroys the attachment point.
    void HandleInputEnd(engine::Vector3 screenPosition);
    /// A new kinematic "Attachment Point" at `attachmentPosition` joined to `body` (none: the
    /// world) in world space, all position drives and the spherical rotation drive given force
    /// and damping.
    engine::Transform* AttachJoint(engine::Rigidbody* body, engine::Vector3 attachmentPosition);
    [[nodiscard]] engine::JointDrive NewJointDrive(float springForce, float damper) const;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};

}  // namespace game
