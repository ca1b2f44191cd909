#pragma once
// Drags a 2D physics body with the pointer through a joint that a subclass makes, so the body
// swings, collides and keeps its momentum when let go. A kinematic body follows the pointer
// with its pick offset instead. Picks may be limited to some colliders, and drags to a time and
// a distance. On the game clock.

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Joint2D.h"
#include "engine/physics/2d/Rigidbody2D.h"
#include "engine/routine/Routine.h"
#include "toolkit/pattern/BoolModifierWithRegisteredSource.h"

namespace game {

class DraggableRigidbody2DJoint : public engine::Behaviour {
public:
    /// The dragged body: the one on this object, taken when created.
    [[nodiscard]] engine::Rigidbody2D* Rb() const { return _rb.get(); }
    void SetRb(engine::Rigidbody2D* body) { _rb = body; }
    /// The joint SetUpJoint returned; none until the first dynamic pick.
    [[nodiscard]] engine::Joint2D* Joint() const { return _joint.get(); }
    void SetJoint(engine::Joint2D* joint) { _joint = joint; }

    float _cachedGravityScale = 0;
    /// Body position minus the pointer's world position at the pick.
    engine::Vector2 _offset;
    /// A pick must fall inside one of colliderFilterAllowDrag (none passes an empty list).
    bool isUseColliderFilterAllowDrag = false;
    std::vector<engine::Ref<engine::Collider2D>> colliderFilterAllowDrag;
    /// Seconds; 0 or less: no limit.
    float maxDragTime = -1;
    /// World units the pointer may go from the pick point; 0 or less: no limit.
    float maxDragDistance = -1;
    float _timeStartDrag = -1;
    engine::Vector2 _posStartDrag;
    /// Linear and angular drag of the body while dragged; below 0: unchanged.
    float drag = -1;
    float angularDrag = -1;
    bool isFreezeRotationOnDrag = false;
    bool _originalFreezeRotation = false;
    /// Moves the centre of mass to the pick point while dragged.
    bool isUseCenterOfMassAsDragPoint = true;
    engine::Vector2 _cacheCenterOfMass;
    /// Turns the body to specificAngle (degrees) over durationRotateToSpecificAngle seconds.
    bool isRotateToSpecificAngleOnDrag = false;
    float specificAngle = 0;
    float durationRotateToSpecificAngle = 1;
    engine::AnimationCurve angularLerpEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// Factor on the velocity at the release.
    float velocityMulOnEndRelease = 1;
    /// Largest speed after the release; 0 or less: no limit.
    float clampVelocityOnEndRelease = -1;
    engine::AuthoredEvent<DraggableRigidbody2DJoint*> OnStartDrag;
    engine::AuthoredEvent<DraggableRigidbody2DJoint*> OnEndDrag;
    BoolModifierWithRegisteredSource isPreventDrag{[this] { OnChangedCanDrag(); }};

    [[nodiscard]] bool IsDragging() const { return _isDragging; }
    /// The pointer's world x and y.
    [[nodiscard]] engine::Vector2 GetMouseWorldPos() const;
    /// The blocker's change callback: a block during a drag releases it.
    void OnChangedCanDrag();
    /// Once per frame while a dynamic body is dragged; restores the body's settings after.
    [[nodiscard]] engine::Routine DragObject();
    [[nodiscard]] engine::Routine IERotateToSpecificAngle();

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override { Release(); }

protected:
    /// The joint that pulls the body, set up for a pick at the pointer.
    virtual engine::Joint2D* SetUpJoint() = 0;
    virtual void OnUpdateDraggingDynamic() = 0;
    /// After the release has restored the body.
    virtual void UpdateJointOnEndDrag() = 0;

private:
    void Release();
    engine::Ref<engine::Rigidbody2D> _rb;
    engine::Ref<engine::Joint2D> _joint;
    bool _isDragging = false;
};

}  // namespace game
