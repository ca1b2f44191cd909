/*
 * Keeps one slot's filling and answers which names it takes and which count as correct. Filling
 * records the object, starts its move and turn, readies the child slots and launches the star
 * effect, which loads and waits on its own while the caller carries on.
 */
#include "frameworks/corvad/SlotConfig.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/assets/HAddressable.h"
#include "frameworks/corvad/ItemBase.h"
#include "frameworks/corvad/SlotBase.h"

namespace game {

namespace {
bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

bool SlotConfig::isSlotCanFill(const ItemBase& item) const {
    if (gobItemFill) return false;
    return Holds(slotAccept, item.itemName);
}

bool SlotConfig::isNameTrue(const std::string& name) const { return Holds(slotTrue, name); }

void SlotConfig::SetSlotTrueItem(ItemBase& item, engine::Vector3 slotPosition) {
    // Recorded before the tweens start, so the slot already refuses a second object, and already
    // counts the first, while it is still moving in.
    gobItemFill = item.gameObject();
    const engine::Vector3 target{slotPosition.x, slotPosition.y, position.z};
    engine::tween::Move(item.transform(), target, 0.3f).SetEase(easeItemMove);
    engine::tween::Rotate(item.transform(), rotate, 0.3f).SetEase(easeItemMove);
    for (const engine::Ref<SlotBase>& child : slotChildrents)
        if (child) child->ActiveSlot();
    PlayStarEffect(target).Forget();
}

bool SlotConfig::isSlotTrue() const {
    if (!gobItemFill) return false;
    // A filler without an ItemBase has no name to compare, so the slot counts as not correct.
    const ItemBase* item = gobItemFill->GetComponent<ItemBase>();
    return item && isNameTrue(item->itemName);
}

engine::Task<> SlotConfig::PlayStarEffect(engine::Vector3 target) {
    engine::Task<engine::Ref<engine::GameObject>> load = HAddressable::Instance("VFXStarTrueItem", nullptr, false);
    engine::Ref<engine::GameObject> effect = co_await load;
    if (!effect) co_return;
    co_await engine::Delay(300);
    // The effect may have been destroyed during the 300 ms wait, so the reference is tested again
    // before use.
    if (!effect) co_return;
    effect->transform()->SetPosition(target);
    // The template removes itself once played out.
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace game
