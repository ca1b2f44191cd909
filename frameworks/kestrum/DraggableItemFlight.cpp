// The Hint's flight of a Kestrum item: it claims its slot at once, waits, swells, then flies,
// shrinks, turns and thins its green outline into the slot over 1.5 s in all.

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "engine/tween/ValueTweens.h"
#include "frameworks/kestrum/DraggableItem.h"
#include "frameworks/kestrum/DraggableSlot.h"
#include "platform/core/Services.h"

namespace game::kestrum {

// Claims both sides before the first tween runs: the item can no longer be picked, and the slot
// counts as taken, so GetAvailableTargetSlot of another item passes it over during the flight. The
// item's _currentSlot is not written until OnHintLanded. The sequence waits from 0 to 0.5 s,
// swells until 1 s, then moves, shrinks, turns and thins the outline together until 1.5 s.
void DraggableItem::AppliedByMoveBooster(engine::Transform* frontHolder) {
    if (!CanBeUsedMoveBooster()) return;
    DraggableSlot* target = GetAvailableTargetSlot();
    if (!target) {
        engine::Log::Error("Target slot is not available");
        return;
    }
    IsDraggable = false;
    if (_collider) _collider->SetEnabled(false);
    _isAppliedAutoBooster = true;
    OnStartUsedBooster();
    transform()->SetParent(frontHolder, false);
    // Raises CurrentItemChanged at once, so a slot that depends on this one may open while the
    // item is still in the air.
    target->SetCurrentItem(this);
    if (target->Collider()) target->Collider()->SetEnabled(false);

    float width = 0;
    if (engine::OutlineEffect* outline = _outline.get()) {
        outline->outlineColor = {0, 1, 0, 1};
        outline->SetEnabled(true);
        width = outline->outlineWidth;
    }
    _floatingTween.Kill();
    _animSequence.Kill();

    engine::Transform* t = transform();
    // Read once, before the wait; the flight does not follow a slot that moves meanwhile.
    const engine::Vector3 to = target->transform()->position();
    const engine::Quaternion turn = target->transform()->rotation();
    const engine::Ref<DraggableItem> self(this);
    const engine::Ref<DraggableSlot> slot(target);
    _animSequence = engine::tween::NewSequence();
    _animSequence.AppendInterval(0.5f)
        .Append(engine::tween::Scale(t, _scaleFactor, 0.5f).SetEase(engine::Ease::OutQuad))
        .AppendCallback(engine::Action<>([self, to] {
            if (self) self->StartCoroutine(self->MoveTo(to, 0.5f));
        }))
        .Append(engine::tween::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::InOutSine))
        .Join(engine::tween::Rotate(t, turn, 0.5f).SetEase(engine::Ease::OutBack));
    // Joins the last half second; a width of 5 thins to 1.
    if (_outline) {
        engine::OutlineEffect* outline = _outline.get();
        _animSequence.Join(engine::tween::To<float>([outline] { return outline->outlineWidth; },
                                                    [outline](float w) { outline->outlineWidth = w; }, 0.2f * width,
                                                    0.5f)
                               .SetTarget(outline)
                               .SetEase(engine::Ease::InOutSine));
    }
    _animSequence.OnComplete(engine::Action<>([self, slot] {
        if (self) self->OnHintLanded(slot);
    }));
}

// The slot is stored first because OnEndDrop reads it: with a slot the item snaps to its pose,
// with null it floats again. The booster mark is cleared before OnEndDrop too, so Dropped
// listeners see the Hint finished.
void DraggableItem::OnHintLanded(engine::Ref<DraggableSlot> slot) {
    _currentSlot = slot;
    if (slot) transform()->SetParent(slot->transform(), true);
    PlayClip(_dropSoundData);
    platform::Services::haptics().Play(platform::HapticType::MediumImpact);
    if (engine::OutlineEffect* outline = _outline.get()) {
        outline->SetEnabled(false);
        outline->outlineColor = InitialOutlineColor;
        outline->outlineWidth = InitialOutlineWidth;
    }
    OnEndUsedBooster();
    OnEndDrop();
}

// Each step blends from the item's present position, not from its start, so the gap closes faster
// than the curve alone would give. With seconds = 0.5 and frames of 0.1 s, t is 0.2 then 0.4 and s
// is 0.104 then 0.352, which leaves about 58% of the way after two frames. seconds must be above
// zero, as it divides.
engine::Routine DraggableItem::MoveTo(engine::Vector3 target, float seconds) {
    float t = 0;
    for (;;) {
        t += engine::Time::deltaTime() / seconds;
        if (t > 1) {
            transform()->SetPosition(target);
            co_return;
        }
        const float s = t * t * (3 - 2 * t);
        transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), target, s));
        co_await engine::NextFrame();
    }
}

}  // namespace game::kestrum
