/*
 * Deals out the items stored in a box's batches. Awake blocks the waiting items and shuffles where
 * asked; a tap that passes MouseUp goes to OnClickBox, which subclasses fill in. GetListItems
 * chooses the current batch and OnPushItem takes its front item, so batches empty in their listed
 * order.
 */
#include "frameworks/zarim/HOpenBoxBase.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/extensions/OrvCollectionExtensions.h"
#include "frameworks/zarim/HRoomItemBase.h"
#include "platform/core/Services.h"

namespace game {

void HOpenBoxBase::Awake() {
    HEventTriggerMonoBehavior::Awake();
    for (ItemConfig& batch : itemConfigs) {
        for (const auto& item : batch.items)
            if (item) item->BlockControl(true);
        // The engine's random source, so that a seeded run deals the same order again.
        if (batch.isRandom) OrvExtensionMethods::Shuffle(batch.items, [](int n) { return engine::Random::Range(0, n); });
    }
}

void HOpenBoxBase::MouseUp(engine::PointerEventData& /*eventData*/) {
    if (isBlock || (cam && cam->IsCameraMove())) return;
    OnClickBox();
}

void HOpenBoxBase::OnAppear() { gameObject()->SetActive(true); }

void HOpenBoxBase::PlaySoundAndVibrate() {
    if (pushItemSfx) AudioManager::PlaySFX(std::vector<engine::Ref<engine::AudioClip>>{pushItemSfx});
    platform::Services::haptics().Play(platform::HapticType::MediumImpact);
}

// The pointer leads into itemConfigs itself, so erasing through it uses up the batch; it must not
// be kept across a change to that vector.
std::vector<engine::Ref<HRoomItemBase>>* HOpenBoxBase::GetListItems() {
    for (ItemConfig& batch : itemConfigs)
        if (!batch.items.empty()) return &batch.items;
    return nullptr;
}

bool HOpenBoxBase::HasItemsLeft() const {
    for (const ItemConfig& batch : itemConfigs)
        if (!batch.items.empty()) return true;
    return false;
}

void HOpenBoxBase::OnPushItem(std::vector<engine::Ref<HRoomItemBase>>* items) {
    if (!items || items->empty()) return;
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 c = camera->transform()->position();
    const float h = camera->orthographicSize;
    const float a = camera->aspect();
    // The half-width is h * a: with the camera at x 0, h 8, a 0.5 and margins of 1, x falls
    // between -3 and 3.
    const float x = engine::Random::Range(c.x - h * a + marginLeft, c.x + h * a - marginRight);
    const float low = (startTf ? startTf->localPosition().y : 0) + marginBottom;
    const float y = engine::Random::Range(low, c.y + 0.5f * h);
    // The local Ref keeps hold of the item while its entry is erased, so OnEndPushItem listeners
    // already see the shortened batch. A null entry is used up without an event or a jump.
    engine::Ref<HRoomItemBase> item = items->front();
    items->erase(items->begin());
    if (!item) return;
    OnEndPushItem.Invoke(item.get());
    item->OnPush({x, y}, durationPushItem);
}

}  // namespace game
