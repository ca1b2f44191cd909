/*
 * Runs a product card from its entrance to the answer of its purchase. Show fades it in through
 * Appear, asks IAPManager for the price and wires the button to OnBuy. TakeTap and Answered share
 * requestUntil_, the time before which further taps are refused. AutoComplete is separate: it
 * writes the texts from the benefits table and finds the button and price text that Show uses.
 */
#include "ui/shop/PackUI.h"

#include <string>

#include "engine/app/Time.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "services/purchases/IAPManager.h"
#include "services/purchases/PurchaseCallBack.h"
#include "ui/shop/CardParts.h"
#include "ui/shop/ShopBenefitsAsset.h"

namespace game {

void PackUI::Appear() {
    cgv = GetComponent<engine::CanvasGroup>();
    gameObject()->SetActive(true);
    if (cgv) engine::tween::Fade(cgv.get(), 1, 0.3f);
}

void PackUI::Show() {
    Appear();
    const engine::Ref<engine::Transform> card = transform();
    // Ends with a short tween to scale 1, so the card settles at full size whatever the shake
    // left.
    engine::tween::ShakeScale(transform(), 0.3f, 0.05f, 3, 90, true).OnComplete([card] {
        if (card) engine::tween::Scale(card.get(), 1.0f, 0.1f);
    });
    if (IAPManager::ins && txtCost) IAPManager::ins->GetPrice(txtCost, shopID).Forget();
    if (!btnBuy) return;
    btnBuy->onClick.RemoveListener(engine::Action<>::Bind(this, &PackUI::OnBuy));
    btnBuy->onClick.AddListener(engine::Action<>::Bind(this, &PackUI::OnBuy));
}

// A tap taken at 10.0 s sets requestUntil_ to 12.0; one at 11.5 is refused without extending the
// wait, and one at 12.0 is taken. Answered sets it to 0, which ends the wait early.
bool PackUI::TakeTap() {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    if (now < requestUntil_) return false;
    requestUntil_ = now + kRequestSeconds;
    return true;
}

void PackUI::OnBuy() {
    // The manager is tested first, so a tap made without one does not start the wait.
    if (!IAPManager::ins || !TakeTap()) return;
    // Dropped if the card is gone by then; the purchase manager grants the goods either way.
    IAPManager::ins->PurchaseProduct(shopID, engine::Action<PurchaseCallBack>::Bind(this, &PackUI::OnPurchased), this);
}

void PackUI::OnPurchased(PurchaseCallBack /*result*/) { Answered(); }

void PackUI::AutoComplete() {
    auto* table = engine::AssetCatalog::Current().Get<ShopBenefitsAsset>("ShopBenefits");
    if (!table) return;
    // The lookups below read the index that Init builds; it throws if a product has two rows.
    table->Init();
    // Rows under the third child: gold, then compass, frozen time and hint.
    constexpr std::pair<CurrencyType, const char*> kRows[] = {{CurrencyType::Gold, ""},
                                                            {CurrencyType::BoosterCompass, "x"},
                                                            {CurrencyType::BoosterFrozenTime, "x"},
                                                            {CurrencyType::BoosterHint, "x"}};
    // The hint, row 3, is written to child path {2, 3, 1}; a grant of 2 reads "x2", and a missing
    // one "x0".
    for (int row = 0; row < 4; ++row)
        if (engine::Text* text = card_parts::TextAt(transform(), {2, row, 1}))
            text->text = kRows[row].second + std::to_string(table->GetBenefit(shopID, kRows[row].first));
    const int32_t saleOff = table->GetSaleOff(shopID);
    if (engine::Text* sale = card_parts::TextAt(transform(), {1, 0})) sale->text = std::to_string(saleOff) + "%";
    if (engine::Transform* badge = card_parts::ChildAt(transform(), {1})) badge->gameObject()->SetActive(saleOff > 0);
    if (engine::Text* title = card_parts::TextAt(transform(), {0, 0})) title->text = table->GetTextTitle(shopID);
    btnBuy = card_parts::ButtonAt(transform(), {3});
    txtCost = card_parts::TextAt(transform(), {3, 0});
}

}  // namespace game
