// The Bexo side of the Compass: once bought it waits for a pick, then for its countdown marks the
// holders of up to three picked objects; the first Compass ever used dims the room until it
// starts.

#include "engine/storage/Prefs.h"
#include "frameworks/bexo/BexoLevelRoomBase.h"
#include "frameworks/shared/CompassDim.h"

namespace game {

void BexoLevelRoomBase::UsingBoosterCompass() {
    LevelRoomBase::UsingBoosterCompass();
    boosterUsing = BoosterUsingType::Compass;
    if (!engine::Prefs::HasKey(kFirstCompassKey)) ShowCompassIntroduction();
}

void BexoLevelRoomBase::ShowCompassIntroduction() {
    backgroundTutCompass = IntroduceCompass(items, &BexoRoomItemBase::SortingOrder);
}

void BexoLevelRoomBase::OnPickItem(BexoRoomItemBase* item) {
    if (boosterUsing != BoosterUsingType::Compass) return;
    if (!isStartedBooster) StartBoosterCompass();
    if (itemsOnBoosterCompass.size() < static_cast<size_t>(MAX_ITEM_ON_BOOSTER_COMPASS) && !IsOnCompass(item))
        itemsOnBoosterCompass.emplace_back(item);
    if (!IsOnCompass(item)) return;
    item->ApplyOutLineShader({0, 1, 0, 1}, 5);
    if (compass) compass->OnAppear(item);
}

void BexoLevelRoomBase::OnDropItem(BexoRoomItemBase* /*item*/) {
    if (isStartedBooster && compass) compass->OnDisAppear();
}

void BexoLevelRoomBase::StartBoosterCompass() {
    LevelRoomBase::StartBoosterCompass();
    isStartedBooster = true;
    if (backgroundTutCompass) engine::Object::Destroy(backgroundTutCompass.get());
}

void BexoLevelRoomBase::EndBoosterCompass() {
    LevelRoomBase::EndBoosterCompass();
    isStartedBooster = false;
    boosterUsing = BoosterUsingType::None;
    for (const auto& item : itemsOnBoosterCompass)
        if (item) item->ReleaseOutLineShader();
    itemsOnBoosterCompass.clear();
    if (compass) compass->OnDisAppear();
}

}  // namespace game
