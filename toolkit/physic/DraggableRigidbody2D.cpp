/*
 * Drags a 2D body in one of two ways: a simulated, non-kinematic body is pulled by a target joint
 * that a coroutine aims at the pointer every frame, and a kinematic one is placed at pointer plus
 * offset. _isDragging is the shared signal: Release clears it, and the joint coroutine then leaves
 * its loop and restores what it changed.
 */
#include "toolkit/physic/DraggableRigidbody2D.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "toolkit/physic/PointerWorld.h"
#include "toolkit/physic/Rigidbody2DDrag.h"

namespace game {

void DraggableRigidbody2D::Awake() {
    _isDragging = false;
    _rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    // Read before any drag, because a pick may change both this and the rotation freeze.
    _cacheCenterOfMass = _rb->centerOfMass();
    _isFreezeRotationOrigin = _rb->freezeRotation();
}

engine::Vector2 DraggableRigidbody2D::GetMouseWorldPos() const { return PointerWorld::Position2D(); }

void DraggableRigidbody2D::OnMouseDown() {
    if (isPreventDrag.Value() || _isDragging) return;
    _isDragging = true;
    OnStartDrag.Invoke();
    const engine::Vector2 p = GetMouseWorldPos();
    _offset = _rb->position() - p;
    // Read at each pick, so a gravity scale changed between drags is the one handed back at the
    // release.
    _cachedGravityScale = _rb->gravityScale();
    if (!_rb->isKinematic() && _rb->simulated()) {
        Rigidbody2DDrag::PrepareTargetJoint(_targetJoint, *gameObject(), p, maxForce, dampingRatio, frequency);
        _rb->SetFreezeRotation(isFreezeRotationOnDrag);
        // The pointer is a world point, while the body's centre of mass is local, hence the
        // conversion.
        if (isUseCenterOfMassAsDragPoint) _rb->SetCenterOfMass(engine::Vector2(transform()->InverseTransformPoint(p)));
        StartCoroutine(DragObject());
    }
    if (isRotateToSpecificAngleOnDrag) StartCoroutine(IERotateToSpecificAngle());
}

void DraggableRigidbody2D::OnMouseDrag() {
    if (_isDragging && _rb->isKinematic()) _rb->SetPosition(GetMouseWorldPos() + _offset);
}

void DraggableRigidbody2D::Release() {
    if (!_isDragging) return;
    _isDragging = false;
    Rigidbody2DDrag::RestoreOnRelease(*_rb, _cachedGravityScale, _targetJoint.get(), _isFreezeRotationOrigin,
                                      velocityMulOnEndRelease, clampVelocityOnEndRelease);
    OnEndDrag.Invoke();
}

void DraggableRigidbody2D::OnChangedCanDrag() {
    if (isPreventDrag.Value() && _isDragging) Release();
}

engine::Routine DraggableRigidbody2D::DragObject() {
    // Held in the routine and written back after the loop, so damping returns when the routine
    // next resumes after the release, not inside Release.
    const float savedDrag = _rb->drag(), savedAngularDrag = _rb->angularDrag();
    _rb->SetDrag(drag);
    _rb->SetAngularDrag(angularDrag);
    while (_isDragging) {
        _targetJoint->target = GetMouseWorldPos();
        co_await engine::NextFrame();
    }
    _rb->SetCenterOfMass(_cacheCenterOfMass);
    _rb->SetDrag(savedDrag);
    _rb->SetAngularDrag(savedAngularDrag);
}

engine::Routine DraggableRigidbody2D::IERotateToSpecificAngle() {
    // The flag goes in as a function, so each call reads its present value and not a copy from the
    // pick.
    return Rigidbody2DDrag::IERotateToSpecificAngle(_rb, specificAngle, durationRotateToSpecificAngle, angularLerpEase,
                                                    [this] { return _isDragging; });
}

}  // namespace game
