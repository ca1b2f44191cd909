#include "frameworks/bexo/BexoRoomSpawnBoxBase.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/extensions/OrvCollectionExtensions.h"
#include "frameworks/bexo/BexoLevelRoomBase.h"

namespace game {

void BexoRoomSpawnBoxBase::Awake() {
    for (bexo::ItemConfig& list : itemConfigs)
        // The engine's random source, so that a seeded run deals the same order again.
        if (list.isRandom) OrvExtensionMethods::Shuffle(list.items, [](int n) { return engine::Random::Range(0, n); });
}

bool BexoRoomSpawnBoxBase::IgnoresTaps() const {
    const BexoLevelRoomBase* level = BexoLevelRoomBase::Ins.get();
    return isBlock || !level || level->IsBlocked();
}

void BexoRoomSpawnBoxBase::MouseDown(engine::PointerEventData& /*eventData*/) {
    if (IgnoresTaps() || !cam) return;
    // A finger on a box does not pan. The hold is the box's own, so the room's own setting
    // (panning allowed or not) is what the camera goes back to.
    cam->HoldForBox();
    holdsCamera_ = true;
}

void BexoRoomSpawnBoxBase::MouseUp(engine::PointerEventData& /*eventData*/) {
    if (holdsCamera_) {
        holdsCamera_ = false;
        if (cam) cam->EndBoxHold();
    }
    if (IgnoresTaps()) return;
    OnClickBox();
}

void BexoRoomSpawnBoxBase::EditorGetRef() {
    cam = engine::GameObject::FindObjectOfType<BexoRoomMoveCam>();
    coll2d = gameObject()->GetComponent<engine::Collider2D>();
    startTf = TF()->Find("StartTf");
}

void BexoRoomSpawnBoxBase::OnAppear() { gameObject()->SetActive(true); }

void BexoRoomSpawnBoxBase::OnDisAppear() {
    // A box that leaves under the finger gets no release.
    if (!holdsCamera_) return;
    holdsCamera_ = false;
    if (cam) cam->EndBoxHold();
}

std::vector<engine::Ref<BexoRoomItemBase>>* BexoRoomSpawnBoxBase::GetListItems() {
    for (bexo::ItemConfig& list : itemConfigs)
        if (!list.items.empty()) return &list.items;
    return nullptr;
}

bool BexoRoomSpawnBoxBase::HasItemsLeft() const {
    for (const bexo::ItemConfig& list : itemConfigs)
        if (!list.items.empty()) return true;
    return false;
}

void BexoRoomSpawnBoxBase::OnPushItem(std::vector<engine::Ref<BexoRoomItemBase>>& items) {
    if (items.empty() || !cam) return;
    const engine::Vector3 c = cam->TF()->position();
    const float s = cam->OrthorSize();
    const float a = cam->Aspect();
    const float x = engine::Random::Range(c.x - s * a + marginLeft, c.x + s * a - marginRight);
    const float low = (startTf ? startTf->localPosition().y : 0) + marginBottom;
    const float y = engine::Random::Range(low, c.y + s * 0.5f);
    engine::Ref<BexoRoomItemBase> item = items.front();
    items.erase(items.begin());
    if (!item) return;
    const float tilt = engine::Random::value() < 0.5f ? 10.0f : -10.0f;
    engine::tween::Rotate(item->TF(), {0, TF()->eulerAngles().y, tilt}, durationPushItem);
    item->OnPush({x, y}, durationPushItem);
    if (BexoLevelRoomBase* level = BexoLevelRoomBase::Ins.get()) level->OnItemFailed(item.get(), item->IsCanBeUsedBooster() ? 1 : 0);
}

}  // namespace game
