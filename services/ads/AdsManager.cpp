#include "services/ads/AdsManager.h"

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "foundation/host/HEvent.h"
#include "services/ads/MaxAdsManager.h"

namespace game {

namespace {

// The platform's value for a screen that never dims while the game runs.
constexpr int kNeverSleep = -1;

MaxAdsManager* Adapter() { return MaxAdsManager::instance.get(); }

}  // namespace

bool AdsManager::isRemoveAds() { return GameData::isRemoveAds(); }

void AdsManager::ShowBanner(BannerPos pos) {
    DestroyBanner();
    if (isRemoveAds()) return;
    // Without the remote configuration no placement names a network, so nothing shows.
    if (!RemoteConfigManager::ins) return;
    if (RemoteConfigManager::ins->GetNetAds(AdsType::Banner, pos, AOAPos::None) != 2) return;
    ShowMrec(pos);
    if (MaxAdsManager* adapter = Adapter()) adapter->ShowBanner(pos);
}

void AdsManager::ShowMrec(BannerPos pos) {
    if (isRemoveAds() || !RemoteConfigManager::ins) {
        HidenMrec();
        return;
    }
    const int32_t net = RemoteConfigManager::ins->GetNetAds(AdsType::Mrec, pos, AOAPos::None);
    engine::Log::Info("isMrecPosTrue: " + std::to_string(net));
    if (net == 0) {
        HidenMrec();
        return;
    }
    if (MaxAdsManager* adapter = Adapter()) adapter->ShowMrec();
}

void AdsManager::HidenMrec() {
    if (MaxAdsManager* adapter = Adapter()) adapter->HidenMrec();
}

void AdsManager::DestroyBanner() {
    if (MaxAdsManager* adapter = Adapter()) adapter->HidenBanner();
}

void AdsManager::CoreFacade::ShowBanner(BannerPos pos) { AdsManager::ShowBanner(pos); }

float AdsManager::CoreFacade::bannerSize() const { return AdsManager::bannerSize; }

void AdsManager::Awake() {
    engine::Screen::sleepTimeout = kNeverSleep;
    // Class-wide, like the state it changes: it never needs removing.
    HEvent::AddListener(ToString(KeyAction::Evt_BuyIAP), &AdsManager::Evt_BuyIAP);
    AdFacade::installed = {this, &coreFacade_};
}

void AdsManager::Update() { timeDelayShowInter += engine::Time::deltaTime(); }

void AdsManager::Evt_BuyIAP(const std::vector<std::any>& args) {
    if (args.empty() || args[0].type() != typeid(ShopID)) return;
    if (std::any_cast<ShopID>(args[0]) != ShopID::removeads) return;
    // The event also announces a purchase that has only started; the ads go once it is granted.
    if (!isRemoveAds()) return;
    DestroyBanner();
    HidenMrec();
}

}  // namespace game
