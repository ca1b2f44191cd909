/*
 * Hands out the box's items one per tap. Initialize must run first: it fills the stack that
 * Interact pops from and records the rest scale that the animations return to. Interact plays the
 * box's own effects, takes an item off the stack and sends it flying, and OnItemLanded makes that
 * item draggable and announces it. The first tap locks the box until its item lands, while later
 * taps may overlap with items still in flight.
 */
#include "frameworks/kestrum/BoxItem.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "frameworks/kestrum/KestrumExtensions.h"
#include "frameworks/kestrum/KestrumUtility.h"
#include "platform/core/Services.h"

namespace game::kestrum {

void BoxItem::Initialize() {
    _itemList.clear();
    for (auto* group : {&_smallItems, &_mediumItems, &_bigItems}) {
        if (group->empty()) continue;
        // Only the order within a size is random. With two small, one medium and one big item the
        // list is small, small, medium, big; as the back is popped first, the big one leaves first
        // and the small ones last.
        KestrumExtensions::Shuffle(*group);
        _itemList.insert(_itemList.end(), group->begin(), group->end());
    }
    for (const auto& item : _itemList) {
        if (!item) continue;
        item->IsDraggable = false;
        item->transform()->SetParent(transform(), true);
        item->transform()->SetLocalPosition(engine::Vector3::zero());
        item->gameObject()->SetActive(false);
    }
    _availableItemStack = _itemList;
    // Taken while no animation runs, since a punch cut short would otherwise leave its distorted
    // scale as the new rest size.
    _startScale = transform()->localScale();
}

bool BoxItem::CanInteract() const { return IsInteractable() && !KestrumUtility::IsPointerOnUI(0); }

engine::Vector3 BoxItem::GetRandomSpawnPosition() const {
    const engine::Vector3 low =
        _bottomLeftSpawnPoint ? _bottomLeftSpawnPoint->localPosition() : engine::Vector3::zero();
    const engine::Vector3 high = _topRightSpawnPoint ? _topRightSpawnPoint->localPosition() : engine::Vector3::zero();
    const float x = engine::Random::Range(low.x, high.x);
    const float y = engine::Random::Range(low.y, high.y);
    return {x, y, 0};
}

void BoxItem::Interact() {
    if (!HasAnyItem()) {
        engine::Log::Info("No item available");
        return;
    }
    const bool first = _isFirstOpenning;
    if (first) SetInteractable(false);
    Interacted.Invoke();
    PlayClip(_interactSoundData);
    platform::Services::haptics().Play(platform::HapticType::MediumImpact);
    if (first) {
        _bouncingSequence.Kill();
        transform()->SetLocalScale(_startScale);
    }
    if (_animator) _animator->SetTrigger(first ? _openFirstAnimHash : _openAnimHash);

    _poppingSequence.Kill();
    transform()->SetLocalScale(_startScale);
    engine::Sequence popping = engine::tween::NewSequence();
    popping.Append(engine::tween::PunchScale(transform(), engine::Vector3::one() * 0.1f, 0.5f, 6, 1));

    // Popped before the flight starts, so a second tap during the flight gets the next item and
    // HasAnyItem already tells whether this was the last.
    DraggableItem* item = _availableItemStack.back().get();
    _availableItemStack.pop_back();
    if (!_availableItemStack.empty()) {
        _poppingSequence = popping;
    } else {
        SetInteractable(false);
        const engine::Ref<BoxItem> self(this);
        // Appended after the punch, so the box shrinks from 0.5 s to 1 s after the tap and is then
        // switched off.
        popping.Append(engine::tween::Scale(transform(), 0.0f, 0.5f).SetEase(engine::Ease::InBack))
            .AppendCallback(engine::Action<>([self] {
                if (self) self->gameObject()->SetActive(false);
            }));
        _poppingSequence = popping;
    }
    if (!item) return;

    engine::Transform* t = item->transform();
    t->SetParent(_itemHolderTF.get(), true);
    // Read after the change of parent, so it is the item's scale in the holder's space, the one
    // the flight must end at. An item of scale 2 grows from 1 to 2.
    const engine::Vector3 scale = t->localScale();
    const engine::Ref<DraggableItem> flying(item);
    const engine::Ref<BoxItem> self(this);
    // The jump and the growth run together. The first item lands 0.5 + 0.5 = 1 s after the tap,
    // later ones after 0.05 + 0.5 = 0.55 s.
    engine::tween::NewSequence()
        .AppendInterval(first ? 0.5f : 0.05f)
        .AppendCallback(engine::Action<>([flying] {
            if (flying) flying->gameObject()->SetActive(true);
        }))
        .Append(engine::tween::LocalJump(t, GetRandomSpawnPosition(), 1, 1, 0.5f).SetEase(engine::Ease::OutSine))
        .Join(engine::tween::Scale(t, scale, 0.5f).From(scale * 0.5f).SetEase(engine::Ease::OutSine))
        .OnComplete(engine::Action<>([self, flying, first] {
            if (self && flying) self->OnItemLanded(flying.get(), first);
        }));
}

// The item is made draggable before Popped is raised, so listeners get it ready for picking.
void BoxItem::OnItemLanded(DraggableItem* item, bool firstOpening) {
    item->PlayFloatingAnim();
    item->IsDraggable = true;
    Popped.Invoke(item);
    if (firstOpening) {
        _isFirstOpenning = false;
        // The box may have emptied meanwhile (a one-item box); it stays closed then.
        if (HasAnyItem()) SetInteractable(true);
    }
}

void BoxItem::PlayBouncingAnim() {
    if (_isFirstOpenning) {
        _bouncingSequence.Kill();
        transform()->SetLocalScale(_startScale);
    }
    _bouncingSequence = engine::tween::NewSequence()
                            .AppendInterval(0.5f)
                            .Append(engine::tween::PunchScale(transform(), engine::Vector3::one() * 0.05f, 0.5f, 6, 1))
                            .SetLoops(-1);
}

}  // namespace game::kestrum
