#pragma once
// The two joints a dragged 2D body can hang on: a spring from a kinematic carrier that follows
// the pointer, or a target joint pulled toward the pointer.

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/Rigidbody2D.h"
#include "engine/physics/2d/SpringJoint2D.h"
#include "engine/physics/2d/TargetJoint2D.h"
#include "toolkit/physic/DraggableRigidbody2DJoint.h"

namespace game {

/// The carrier is made at the first pick and kept for later ones; it goes with this component.
class DraggableRigidbody2DSpringJoint : public DraggableRigidbody2DJoint {
public:
    /// 0 oscillates freely; 1 is critically damped.
    float dampingRatio = 5;
    /// Hertz.
    float frequency = 2.5f;
    engine::Ref<engine::SpringJoint2D> joint;
    /// The carrier's body.
    engine::Ref<engine::Rigidbody2D> jointBody;

    void OnDestroy() override;

protected:
    engine::Joint2D* SetUpJoint() override;
    void OnUpdateDraggingDynamic() override;
    void UpdateJointOnEndDrag() override;
};

/// The target joint is added to this object at the first pick.
class DraggableRigidbody2DTargetJoint : public DraggableRigidbody2DJoint {
public:
    /// Newtons.
    float maxForce = 100;
    float dampingRatio = 5;
    float frequency = 2.5f;
    engine::Ref<engine::TargetJoint2D> joint;

protected:
    engine::Joint2D* SetUpJoint() override;
    void OnUpdateDraggingDynamic() override;
    void UpdateJointOnEndDrag() override {}
};

}  // namespace game
