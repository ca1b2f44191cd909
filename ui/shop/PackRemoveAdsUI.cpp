/*
 * Shows the remove-ads card, or hides it when the ads are already gone, and plays it out once
 * bought. Show wires the buy button, and a tap goes through the base class's tap gate to
 * IAPManager. The answer arrives in OnBought, which reopens the gate and, on success, starts
 * ShrinkAway.
 */
#include "ui/shop/PackRemoveAdsUI.h"

#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "services/ads/AdsManager.h"
#include "services/purchases/IAPManager.h"
#include "services/purchases/PurchaseCallBack.h"
#include "ui/shop/CardParts.h"

namespace game {

void PackRemoveAdsUI::Show() {
    Appear();
    const engine::Ref<engine::Transform> card = transform();
    engine::tween::PunchScale(transform(), {0.4f, 0.4f, 0}, 0.2f, 2, 1).OnComplete([card] {
        if (card) engine::tween::Scale(card.get(), 1.0f, 0.1f);
    });
    // Has to follow Appear, which activates the object and would undo an earlier hide.
    if (AdsManager::isRemoveAds()) {
        gameObject()->SetActive(false);
        return;
    }
    if (IAPManager::ins && txtCost) IAPManager::ins->GetPrice(txtCost, ShopID::removeads).Forget();
    if (!btnBuy) return;
    // Removing first keeps a single listener however often the card is shown.
    btnBuy->onClick.RemoveListener(engine::Action<>::Bind(this, &PackRemoveAdsUI::OnBuyRemoveAds));
    btnBuy->onClick.AddListener(engine::Action<>::Bind(this, &PackRemoveAdsUI::OnBuyRemoveAds));
}

void PackRemoveAdsUI::OnBuyRemoveAds() {
    if (!IAPManager::ins || !TakeTap()) return;
    // The purchase manager removes the ads and pays the gold itself; the card only leaves.
    IAPManager::ins->PurchaseProduct(ShopID::removeads,
                                     engine::Action<PurchaseCallBack>::Bind(this, &PackRemoveAdsUI::OnBought), this);
}

void PackRemoveAdsUI::OnBought(PurchaseCallBack result) {
    // Runs before the result is looked at, so a failed purchase can be tried again at once.
    Answered();
    if (!result.success) return;
    if (btnBuy) btnBuy->gameObject()->SetActive(false);
    ShrinkAway().Forget();
}

// Waits 200 ms, then flattens the card over half a second and deactivates it, about 0.7 s in all.
engine::Task<> PackRemoveAdsUI::ShrinkAway() {
    co_await engine::BindTo(this);
    co_await engine::Delay(200);
    const engine::Ref<engine::GameObject> card = gameObject();
    engine::tween::ScaleY(transform(), 0, 0.5f).OnComplete([card] {
        if (card) card->SetActive(false);
    });
}

void PackRemoveAdsUI::AutoComplete() {
    btnBuy = card_parts::ButtonAt(transform(), {3});
    txtCost = card_parts::TextAt(transform(), {3, 0});
}

}  // namespace game
