// The Zarim side of the Compass: once bought it waits for a pick, then for 15 s of play marks the
// places of up to three picked items; the first Compass ever used dims the room until it starts.

#include "engine/object/GameObject.h"
#include "engine/storage/Prefs.h"
#include "frameworks/shared/CompassDim.h"
#include "frameworks/zarim/ZarimLevelBase.h"
#include "frameworks/zarim/ZarimStatic.h"

namespace game {

void ZarimLevelBase::UsingBoosterCompass() {
    LevelRoomBase::UsingBoosterCompass();
    isUsingBoosterCompass = true;
    if (!engine::Prefs::HasKey(ZarimStatic::FIRST_TIME_USE_BOOSTER_COMPASS)) ShowCompassIntroduction();
}

void ZarimLevelBase::ShowCompassIntroduction() {
    backgroundTutCompass = IntroduceCompass(levelConfig.items, &HRoomItemBase::GetCurrentLayer);
}

void ZarimLevelBase::OnPickItem(HRoomItemBase* item) {
    if (!isUsingBoosterCompass) return;
    if (!isStartBoosterCompass) StartBoosterCompass();
    // An item whose shared slots are all taken has no place to show.
    if (!item->HasFreePlace()) return;
    if (itemsOnBoosterCompass.size() < static_cast<size_t>(ZarimStatic::MAX_ITEM_ON_BOOSTER_COMPASS) &&
        !IsOnCompass(item))
        itemsOnBoosterCompass.push_back(item);
    if (!IsOnCompass(item)) return;
    item->ApplyOutLineShader(levelConfig.OutLineColor(), levelConfig.OutLineThickness());
    if (levelConfig.compass) levelConfig.compass->OnAppear(item);
}

void ZarimLevelBase::OnDropItem(HRoomItemBase* /*item*/) {
    if (isStartBoosterCompass && levelConfig.compass) levelConfig.compass->OnDisAppear();
}

void ZarimLevelBase::StartBoosterCompass() {
    LevelRoomBase::StartBoosterCompass();
    isStartBoosterCompass = true;
    if (backgroundTutCompass) engine::Object::Destroy(backgroundTutCompass.get());
}

void ZarimLevelBase::EndBoosterCompass() {
    LevelRoomBase::EndBoosterCompass();
    isStartBoosterCompass = false;
    isUsingBoosterCompass = false;
    for (const auto& item : itemsOnBoosterCompass)
        if (item) item->ReleaseOutLineShader();
    itemsOnBoosterCompass.clear();
    if (levelConfig.compass) levelConfig.compass->OnDisAppear();
}

}  // namespace game
