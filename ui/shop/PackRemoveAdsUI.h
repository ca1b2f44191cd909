#pragma once
// The shop's card of the removal of ads: hidden once ads are removed; bought, it shrinks away.

#include "engine/task/Task.h"
#include "ui/shop/PackUI.h"

namespace game {

struct PurchaseCallBack;

class PackRemoveAdsUI : public PackUI {
public:
    PackRemoveAdsUI() { shopID = ShopID::removeads; }

    void Show() override;
    void AutoComplete() override;

private:
    void OnBuyRemoveAds();
    void OnBought(PurchaseCallBack result);
    engine::Task<> ShrinkAway();
};

}  // namespace game
