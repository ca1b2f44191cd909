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
    _cachedGravityScale = _rb->gravityScale();
    if (!_rb->isKinematic() && _rb->simulated()) {
        if (!_targetJoint) {
            _targetJoint = gameObject()->AddComponent<engine::TargetJoint2D>();
            _targetJoint->SetAutoConfigureTarget(false);
        }
        _targetJoint->target = p;
        _targetJoint->anchor = engine::Vector2(transform()->InverseTransformPoint(p));
        _targetJoint->maxForce = maxForce;
        _targetJoint->dampingRatio = dampingRatio;
        _targetJoint->frequency = frequency;
        _targetJoint->SetEnabled(true);
        _rb->SetFreezeRotation(isFreezeRotationOnDrag);
        if (isUseCenterOfMassAsDragPoint)
            _rb->SetCenterOfMass(engine::Vector2(transform()->InverseTransformPoint(p)));
        StartCoroutine(DragObject());
    }
    if (isRotateToSpecificAngleOnDrag) StartCoroutine(IERotateToSpecificAngle());
}

void DraggableRigidbody2D::OnMouseDrag() {
    if (_isDragging && _rb->isKinematic()) _rb->SetPosition(GetMouseWorldPos() + _offset);
}

void DraggableRigidbody2D::Release() {
    if (!_isDragging) return;
    _rb->SetGravityScale(_cachedGravityScale);
    if (_targetJoint) _targetJoint->SetEnabled(false);
    _isDragging = false;
    _rb->SetFreezeRotation(_isFreezeRotationOrigin);
    _rb->SetVelocity(Rigidbody2DDrag::ReleaseVelocity(_rb->velocity(), velocityMulOnEndRelease,
                                                      clampVelocityOnEndRelease));
    OnEndDrag.Invoke();
}

void DraggableRigidbody2D::OnChangedCanDrag() {
    if (isPreventDrag.Value() && _isDragging) Release();
}

engine::Routine DraggableRigidbody2D::DragObject() {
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
    return Rigidbody2DDrag::IERotateToSpecificAngle(_rb, specificAngle,
                                                    durationRotateToSpecificAngle, angularLerpEase,
                                                    [this] { return _isDragging; });
}

}  // namespace game
