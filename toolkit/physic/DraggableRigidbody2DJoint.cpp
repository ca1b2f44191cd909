/*
 * Runs one drag at a time, from the press to a single shared release. The press records the time,
 * pointer and gravity scale; a dynamic body then gets the subclass's joint and a per-frame
 * routine, while a kinematic one is placed directly on each drag message. Button up, a new block
 * or a passed limit all end in Release, which clears _isDragging, and the routines poll that flag
 * to stop themselves. Awake has to come first, because the centre of mass and rotation lock it
 * caches are what is put back afterwards.
 */
#include "toolkit/physic/DraggableRigidbody2DJoint.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "toolkit/physic/PointerWorld.h"
#include "toolkit/physic/Rigidbody2DDrag.h"

namespace game {

void DraggableRigidbody2DJoint::Awake() {
    _isDragging = false;
    _rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    _cacheCenterOfMass = _rb->centerOfMass();
    _originalFreezeRotation = _rb->freezeRotation();
}

engine::Vector2 DraggableRigidbody2DJoint::GetMouseWorldPos() const { return PointerWorld::Position2D(); }

void DraggableRigidbody2DJoint::OnMouseDown() {
    if (isPreventDrag.Value() || _isDragging) return;
    const engine::Vector2 p = GetMouseWorldPos();
    if (isUseColliderFilterAllowDrag &&
        std::none_of(colliderFilterAllowDrag.begin(), colliderFilterAllowDrag.end(),
                     [p](const auto& collider) { return collider && collider->OverlapPoint(p); }))
        return;
    _isDragging = true;
    _timeStartDrag = engine::Time::time();
    _posStartDrag = p;
    OnStartDrag.Invoke(this);
    // With the body at (3, 1) and the pick at (2, 1) the offset is (1, 0), so a pointer at (5, 4)
    // later puts a kinematic body at (6, 4) instead of jumping its origin to the pointer.
    _offset = _rb->position() - p;
    _cachedGravityScale = _rb->gravityScale();
    if (!_rb->isKinematic()) {
        _joint = SetUpJoint();
        _rb->SetFreezeRotation(isFreezeRotationOnDrag);
        // The centre of mass is in the body's local space, so the world pick point is converted
        // first.
        if (isUseCenterOfMassAsDragPoint) _rb->SetCenterOfMass(engine::Vector2(transform()->InverseTransformPoint(p)));
        StartCoroutine(DragObject());
    }
    if (isRotateToSpecificAngleOnDrag) StartCoroutine(IERotateToSpecificAngle());
}

void DraggableRigidbody2DJoint::OnMouseDrag() {
    if (!_isDragging) return;
    const engine::Vector2 q = GetMouseWorldPos();
    if (_rb->isKinematic()) _rb->SetPosition(q + _offset);
    // With maxDragTime 2 and a pick at time 10, the first drag message after time 12 releases.
    if (maxDragTime > 0 && engine::Time::time() > _timeStartDrag + maxDragTime) {
        Release();
        return;
    }
    if (maxDragDistance > 0 && engine::Vector2::Distance(_posStartDrag, q) > maxDragDistance) Release();
}

void DraggableRigidbody2DJoint::Release() {
    if (!_isDragging) return;
    // Cleared before anything else, so a listener that calls back into a release, or the button up
    // that follows a limit, returns at the check above.
    _isDragging = false;
    Rigidbody2DDrag::RestoreOnRelease(*_rb, _cachedGravityScale, _joint.get(), _originalFreezeRotation,
                                      velocityMulOnEndRelease, clampVelocityOnEndRelease);
    UpdateJointOnEndDrag();
    OnEndDrag.Invoke(this);
}

void DraggableRigidbody2DJoint::OnChangedCanDrag() {
    if (isPreventDrag.Value() && _isDragging) Release();
}

engine::Routine DraggableRigidbody2DJoint::DragObject() {
    const float savedDrag = _rb->drag(), savedAngularDrag = _rb->angularDrag();
    // Decided once, so the end restores exactly what the start changed even if the fields are
    // edited during the drag.
    const bool setsDrag = drag >= 0, setsAngularDrag = angularDrag >= 0;
    if (setsDrag) _rb->SetDrag(drag);
    if (setsAngularDrag) _rb->SetAngularDrag(angularDrag);
    while (_isDragging) {
        OnUpdateDraggingDynamic();
        co_await engine::NextFrame();
    }
    // Reached when the routine resumes after the release, so the drags and centre of mass come
    // back later than the gravity scale and velocity.
    _rb->SetCenterOfMass(_cacheCenterOfMass);
    if (setsDrag) _rb->SetDrag(savedDrag);
    if (setsAngularDrag) _rb->SetAngularDrag(savedAngularDrag);
}

engine::Routine DraggableRigidbody2DJoint::IERotateToSpecificAngle() {
    return Rigidbody2DDrag::IERotateToSpecificAngle(_rb, specificAngle, durationRotateToSpecificAngle, angularLerpEase,
                                                    [this] { return _isDragging; });
}

}  // namespace game
