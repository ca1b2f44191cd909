#include "ui/popups/PopupRemoveAds.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "services/ads/AdsManager.h"
#include "services/purchases/IAPManager.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

engine::Task<> PopupRemoveAds::Show(std::vector<std::any> args) {
    if (IAPManager::ins && txtCost) IAPManager::ins->GetPrice(txtCost, ShopID::removeads).Forget();
    if (!wired_) {
        wired_ = true;
        if (btnBuy) btnBuy->onClick.AddListener(engine::Action<>::Bind(this, &PopupRemoveAds::RemoveadsAction));
        if (btnClose) btnClose->onClick.AddListener(engine::Action<>::Bind(this, &PopupRemoveAds::CallClose));
    }
    const engine::Action<>* action = args.empty() ? nullptr : std::any_cast<engine::Action<>>(&args[0]);
    actCallbackClose = action ? *action : engine::Action<>();
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupRemoveAds::Close() {
    AdsManager::ShowBanner(BannerPos::Menu);
    // Taken out first, so it runs once even if the popup is closed twice.
    const engine::Action<> callback = std::exchange(actCallbackClose, nullptr);
    if (callback) callback();
    co_await PopupBase::Close();
}

void PopupRemoveAds::CallClose() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseDialog().Forget();
}

void PopupRemoveAds::RemoveadsAction() {
    if (!IAPManager::ins || paid_) return;
    // Owned by the popup: a purchase delivered after it has gone pays nothing through it.
    IAPManager::ins->PurchaseProduct(ShopID::removeads, engine::Action<PurchaseCallBack>::Bind(this, &PopupRemoveAds::OnPurchase),
                                     this);
}

void PopupRemoveAds::OnPurchase(PurchaseCallBack result) {
    if (!result.success || paid_) return;
    paid_ = true;
    // The purchase manager has removed the ads and paid the bonus gold as it granted the
    // purchase; the popup pays nothing more, or one purchase would pay twice.
    if (btnBuy) btnBuy->gameObject()->SetActive(false);
    if (btnClose) btnClose->gameObject()->SetActive(false);
    CloseAfterPurchase().Forget();
}

engine::Task<> PopupRemoveAds::CloseAfterPurchase() {
    co_await engine::BindTo(this);
    co_await engine::Delay(200);
    // The buttons are gone: the close must not be lost to a busy host.
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseWhenFree(this).Forget();
}

}  // namespace game
