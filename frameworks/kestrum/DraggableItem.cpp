/*
 * Moves an item between three states: tilted and floating, held upright, or settled at its slot's
 * pose. Pick and Drop each kill the running sequence and start their own, and Drop finishes in
 * OnEndDrop, which either floats the item or settles it. _currentSlot decides which, so it has to
 * be set before Drop. IsDragging lasts from Pick to OnEndDrop, past the release itself, and keeps
 * the Hint off the item meanwhile.
 */
#include "frameworks/kestrum/DraggableItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "frameworks/kestrum/DraggableSlot.h"
#include "frameworks/kestrum/KestrumExtensions.h"
#include "platform/core/Services.h"

namespace game::kestrum {

void DraggableItem::SetCurrentSlot(DraggableSlot* slot) { _currentSlot = slot; }

// Without the null test, an unset entry in _targetSlots would equal a null slot, and
// CheckDroppedInPlace would report a loose item as placed.
bool DraggableItem::HasSlotInTarget(const DraggableSlot* slot) const {
    if (!slot) return false;
    return std::any_of(_targetSlots.begin(), _targetSlots.end(), [slot](const auto& target) { return target == slot; });
}

DraggableSlot* DraggableItem::GetAvailableTargetSlot() const {
    // A taken slot or one whose dependants are not all filled cannot take the item: a Hint or a
    // Compass pointing there would fill or show a place the player could not use.
    for (const auto& slot : _targetSlots)
        if (slot && !slot->CurrentItem() && slot->IsAllDependantSlotsFilled()) return slot.get();
    return nullptr;
}

// An item without targets passes here although GetAvailableTargetSlot gives null for it;
// CanBeUsedMoveBooster asks for a real slot and so refuses that item.
bool DraggableItem::CheckPlaceable() const { return _targetSlots.empty() || GetAvailableTargetSlot() != nullptr; }

bool DraggableItem::CanBeUsedMoveBooster() const {
    return !_isAppliedAutoBooster && IsDraggable && !IsDragging && GetAvailableTargetSlot() != nullptr;
}

// With the room at 30 and the pivot at 10 the yaw is 20; with no room it is -10, and with no pivot
// a fixed 45.
float DraggableItem::TargetRotationAngleY() {
    const engine::Transform* pivot = TransformToFollowRotation.get();
    if (!pivot) return 45;
    const engine::Transform* room = TransformToDropRotation.get();
    const float pivotYaw = pivot->localEulerAngles().y;
    return room ? room->localEulerAngles().y - pivotYaw : -pivotYaw;
}

// The draws give two sizes and their signs: a = 8 negative, b = 11 positive and a yaw of 20 make
// (-8, 20, 11).
engine::Vector3 DraggableItem::GetRandomEulerAngles() const {
    const float a = engine::Random::Range(_rotationRange.x, _rotationRange.y);
    const bool aPositive = engine::Random::Range(0, 2) == 1;
    const float b = engine::Random::Range(_rotationRange.x, _rotationRange.y);
    const bool bPositive = engine::Random::Range(0, 2) == 1;
    return {aPositive ? a : -a, TargetRotationAngleY(), bPositive ? b : -b};
}

void DraggableItem::SetShadows(bool on) {
    if (_meshRenderer)
        _meshRenderer->shadowCastingMode = on ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
}

void DraggableItem::Start() {
    if (_outline) {
        // Saved before the Hint can recolour the outline; OnHintLanded puts these values back.
        InitialOutlineColor = _outline->outlineColor;
        InitialOutlineWidth = _outline->outlineWidth;
    }
    if (!_currentSlot) {
        SetShadows(false);
        transform()->SetLocalEulerAngles(GetRandomEulerAngles());
    } else {
        SetShadows(true);
    }
    if (_outline) _outline->SetEnabled(false);
    SetInPlaceAnim(false);
}

void DraggableItem::SetInPlaceAnim(bool active) {
    if (_inPlaceAnimator) {
        if (_modelTF) _modelTF->gameObject()->SetActive(!active);
        _inPlaceAnimator->gameObject()->SetActive(active);
    }
    if (_inPlaceVFX) _inPlaceVFX->SetActive(active);
}

void DraggableItem::ShowEndGameAnim() {
    if (_inPlaceAnimator && KestrumExtensions::HasParameter(_inPlaceAnimator.get(), _endGameAnimHash))
        _inPlaceAnimator->SetTrigger(_endGameAnimHash);
}

// The present local y becomes the low point: from 1.0 the item rises to 1.2 and returns. A running
// float is not killed here; Pick and AppliedByMoveBooster do that.
engine::Tween DraggableItem::PlayFloatingAnim() {
    _yLocalPosition = transform()->localPosition().y;
    _floatingTween = engine::tween::LocalMoveY(transform(), _yLocalPosition + 0.2f, _floatingCycleDuration)
                         .SetEase(engine::Ease::InOutSine)
                         .SetLoops(-1, engine::LoopType::Yoyo);
    return _floatingTween;
}

void DraggableItem::Pick() {
    IsDragging = true;
    Picking.Invoke(this);
    PlayClip(_pickSoundData);
    platform::Services::haptics().Play(platform::HapticType::LightImpact);
    // Left running, these would keep writing height, scale or rotation against the new tweens.
    _floatingTween.Kill();
    _animSequence.Kill();
    const engine::Quaternion upright = engine::Quaternion::Euler(0, TargetRotationAngleY(), 0);
    _animSequence = engine::tween::NewSequence();
    _animSequence.Join(engine::tween::Scale(transform(), _scaleFactor, _animDuration))
        .Join(engine::tween::LocalRotate(transform(), upright, _animDuration))
        .OnComplete(engine::Action<>([self = engine::Ref<DraggableItem>(this)] {
            if (self) self->Picked.Invoke(self.get());
        }));
}

void DraggableItem::Drag() { Dragging.Invoke(this); }

void DraggableItem::Drop() {
    Dropping.Invoke(this);
    _animSequence.Kill();
    engine::Transform* t = transform();
    _animSequence = engine::tween::NewSequence();
    _animSequence.Join(engine::tween::Scale(t, 1.0f, _animDuration));
    if (!_currentSlot) {
        _animSequence.Join(
            engine::tween::LocalRotate(t, engine::Quaternion::Euler(GetRandomEulerAngles()), _animDuration));
    } else {
        PlayClip(_dropSoundData);
        // Local zero and identity are the slot's own pose only while the item is its child, so the
        // reparenting has to come before this. An item already there needs no tween.
        if (!(t->localRotation() == engine::Quaternion::identity()))
            _animSequence.Join(engine::tween::LocalRotate(t, engine::Quaternion::identity(), _animDuration));
        if (!(t->localPosition() == engine::Vector3::zero()))
            _animSequence.Join(engine::tween::LocalMove(t, engine::Vector3::zero(), _animDuration));
    }
    _animSequence.OnComplete(engine::Action<>([self = engine::Ref<DraggableItem>(this)] {
        if (self) self->OnEndDrop();
    }));
}

void DraggableItem::OnEndDrop() {
    if (!_currentSlot) {
        PlayFloatingAnim();
    } else {
        // Written outright, since the Hint's flight also ends here and has steered by world
        // position, not by the slot's local space.
        transform()->SetLocalPosition(engine::Vector3::zero());
        transform()->SetLocalRotation(engine::Quaternion::identity());
        SetShadows(true);
    }
    // Cleared before Dropped goes out, so its listeners find the item no longer held.
    IsDragging = false;
    Dropped.Invoke(this);
}

}  // namespace game::kestrum
