/*
 * Both items report to one handler, which ignores its argument and checks the pair again each
 * time, so they can be placed in either order.
 */
#include "levels/decor/HActionDoneTank.h"

namespace game {

void HActionDoneTank::Start() {
    for (HRoomItemBase* item : {fish.get(), rockery.get()})
        if (item) item->OnFinish.Add(engine::Action<HRoomItemBase*>::Bind(this, &HActionDoneTank::OnFinishTankItem));
}

void HActionDoneTank::OnFinishTankItem(HRoomItemBase* /*item*/) {
    // With either item unset, the switch does not happen.
    if (!fish || !rockery || !fish->IsCorrect() || !rockery->IsCorrect()) return;
    if (spineTank) spineTank->SetActive(true);
    if (rockeryItem) rockeryItem->SetActive(false);
    if (defaultTank) defaultTank->SetActive(false);
}

}  // namespace game
