/*
 * Moves a sprite toward one of two sets of offset, turn, colour and scale. The pick and release
 * handlers only swap the target set and restart the timer, while Update does the easing. Each step
 * starts from the sprite's present state, so a release in the middle of a pick's easing turns back
 * without a jump.
 */
#include "toolkit/physic/DraggableObjectEffect.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/object/Transform.h"

namespace game {

void DraggableObjectEffect::Awake() {
    _draggableObject->OnStartDrag.AddListener(engine::Action<>::Bind(this, &DraggableObjectEffect::OnPick));
    _draggableObject->OnEndDrag.AddListener(engine::Action<>::Bind(this, &DraggableObjectEffect::OnRelease));
    _timeStartLerp = engine::Time::time();
    engine::Transform* sprite = spriteRenderer->transform();
    // Must be read before SetTargets, which multiplies it.
    _originScale = sprite->localScale();
    SetTargets(offsetPlaced, rotationPlaced, colorPlaced, scalePlaced);
    // The placed look is written in full here, so the first frames do not ease in from the
    // authored state.
    sprite->SetLocalScale(_desiredScale);
    spriteRenderer->color = _desiredColor;
    sprite->SetPosition(_draggableObject->transform()->position() + _desiredOffsetPosition);
    sprite->SetLocalRotation(_desiredRotation);
}

// The drag component may outlive this one; it must not call back into it then.
void DraggableObjectEffect::OnDestroy() {
    if (!_draggableObject) return;
    _draggableObject->OnStartDrag.RemoveListener(engine::Action<>::Bind(this, &DraggableObjectEffect::OnPick));
    _draggableObject->OnEndDrag.RemoveListener(engine::Action<>::Bind(this, &DraggableObjectEffect::OnRelease));
}

void DraggableObjectEffect::SetTargets(engine::Vector3 offset, float rotation, engine::Color color, float scale) {
    _desiredOffsetPosition = offset;
    _desiredRotation = engine::Quaternion::Euler(0, 0, rotation);
    _desiredColor = color;
    // Scaled from the stored size, so picks do not add up: a factor of 1.2 gives 1.2 times the
    // size on the second pick too, not 1.44.
    _desiredScale = _originScale * scale;
}

void DraggableObjectEffect::OnPick() {
    _timeStartLerp = engine::Time::time();
    SetTargets(offsetDragging, rotationDragging, colorDragging, scaleDragging);
}

void DraggableObjectEffect::OnRelease() {
    _timeStartLerp = engine::Time::time();
    SetTargets(offsetPlaced, rotationPlaced, colorPlaced, scalePlaced);
}

void DraggableObjectEffect::Update() {
    if (engine::Time::time() >= _timeStartLerp + durationLerp) return;
    // With lerpSpeed 0.2 and a frame of 0.02 s, t is 0.2 × 0.02 × 50 = 0.2. From 0.1 s upward it
    // is held at 1, so a slow frame lands on the target instead of passing it.
    const float t = std::clamp(lerpSpeed * engine::Time::deltaTime() * 50, 0.0f, 1.0f);
    engine::Transform* sprite = spriteRenderer->transform();
    sprite->SetPosition(engine::Vector3::Lerp(sprite->position(),
                                              _draggableObject->transform()->position() + _desiredOffsetPosition, t));
    spriteRenderer->color = engine::Color::Lerp(spriteRenderer->color, _desiredColor, t);
    sprite->SetLocalScale(engine::Vector3::Lerp(sprite->localScale(), _desiredScale, t));
    sprite->SetLocalRotation(engine::Quaternion::Lerp(sprite->localRotation(), _desiredRotation, t));
}

}  // namespace game
