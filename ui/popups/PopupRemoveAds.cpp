#include "ui/popups/PopupRemoveAds.h"

#include "core/data/GameData.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

void PopupRemoveAds::Awake() {
    btnBuy->onClick.AddListener(engine::Action<>::Bind(this, &PopupRemoveAds::OnBuy));
    btnClose->onClick.AddListener(engine::Action<>::Bind(this, &PopupRemoveAds::OnClose));
}

engine::Task<> PopupRemoveAds::Show(std::vector<std::any> args) {
    if (!args.empty()) onClosed_ = std::any_cast<engine::Action<>>(args[0]);
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupRemoveAds::Close() {
    AdsManager::ShowBanner(BannerPos::Menu);
    // Taken out first, so it runs once even if the popup is closed twice.
    const engine::Action<> callback = std::exchange(onClosed_, nullptr);
    if (callback) callback();
    co_await PopupBase::Close();
}

void PopupRemoveAds::OnBuy() {
    if (!isShown()) return;
    GameData::BuyRemoveAds();
    OnClose();
}

void PopupRemoveAds::OnClose() {
    if (!isShown()) return;
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
}

}  // namespace game
