/*
 * Holds what the item kinds do once placed or tapped: a slotted wall item changes layer, and an
 * allowed click reaches Interact, which a light item extends.
 */
#include "frameworks/kestrum/ItemKinds.h"

#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "frameworks/kestrum/KestrumLayer.h"
#include "platform/core/Services.h"

namespace game::kestrum {

void WallItem::OnDroppedInPlace() {
    if (!CurrentSlot()) return;
    gameObject()->layer = KestrumLayer::Wall;
    if (engine::Collider* collider = Collider()) {
        collider->gameObject()->layer = KestrumLayer::Wall;
        // The level switches off the collider of an item dropped into a slot, so it is enabled
        // again here.
        collider->SetEnabled(true);
    }
}

void SpecialItem::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (IsInteractable()) Interact();
}

void LightItem::Interact() {
    Interacted.Invoke();
    PlayClip(_toggleSoundData);
    platform::Services::haptics().Play(platform::HapticType::SoftImpact);
    if (_lightGO) _lightGO->SetActive(!_lightGO->activeSelf());
    // Finishes a shake still running before the next one starts.
    _interactedTween.Complete();
    _interactedTween =
        engine::tween::ShakePosition(transform(), 0.2f, engine::Vector3{0.04f, 0, 0.04f}, 40, 90, false, true);
}

}  // namespace game::kestrum
