#pragma once
// Drags a dynamic 2D body with the pointer through a target joint of its own, with its drag and
// angular drag raised while held; a kinematic body follows the pointer with its pick offset.
// On the game clock.

#include "engine/core/Delegate.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/Rigidbody2D.h"
#include "engine/physics/2d/TargetJoint2D.h"
#include "engine/routine/Routine.h"
#include "toolkit/pattern/BoolModifierWithRegisteredSource.h"

namespace game {

class DraggableRigidbody2D : public engine::Behaviour {
public:
    /// The dragged body: the one on this object, taken when created.
    [[nodiscard]] engine::Rigidbody2D* Rb() const { return _rb.get(); }
    void SetRb(engine::Rigidbody2D* body) { _rb = body; }

    float _cachedGravityScale = 0;
    engine::Vector2 _offset;
    /// Added to this object at the first dynamic pick.
    engine::Ref<engine::TargetJoint2D> _targetJoint;
    /// Newtons.
    float maxForce = 100;
    float dampingRatio = 5;
    /// Hertz.
    float frequency = 2.5f;
    /// Linear and angular drag of the body while dragged.
    float drag = 10;
    float angularDrag = 5;
    bool isFreezeRotationOnDrag = false;
    bool isUseCenterOfMassAsDragPoint = true;
    engine::Vector2 _cacheCenterOfMass;
    bool isRotateToSpecificAngleOnDrag = false;
    /// Degrees.
    float specificAngle = 0;
    /// Seconds.
    float durationRotateToSpecificAngle = 1;
    engine::AnimationCurve angularLerpEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float velocityMulOnEndRelease = 1;
    /// Largest speed after the release; 0 or less: no limit.
    float clampVelocityOnEndRelease = -1;
    engine::AuthoredEvent<> OnStartDrag;
    engine::AuthoredEvent<> OnEndDrag;
    BoolModifierWithRegisteredSource isPreventDrag{[this] { OnChangedCanDrag(); }};
    bool _isFreezeRotationOrigin = false;

    [[nodiscard]] bool IsDragging() const { return _isDragging; }
    [[nodiscard]] engine::Vector2 GetMouseWorldPos() const;
    void OnChangedCanDrag();
    [[nodiscard]] engine::Routine DragObject();
    [[nodiscard]] engine::Routine IERotateToSpecificAngle();

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override { Release(); }

private:
    void Release();
    engine::Ref<engine::Rigidbody2D> _rb;
    bool _isDragging = false;
};

}  // namespace game
