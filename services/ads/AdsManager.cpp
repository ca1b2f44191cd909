#include "services/ads/AdsManager.h"

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "engine/app/Screen.h"
#include "engine/math/Color.h"
#include "platform/core/Services.h"
#include "platform/settings/Settings.h"

namespace game {

namespace {

const platform::AdMediationSettings& Units() { return platform::Settings::Current().adMediation; }

}  // namespace

bool AdsManager::isRemoveAds() { return GameData::isRemoveAds(); }

void AdsManager::ShowBanner(BannerPos pos) {
    platform::AdMediation& sdk = platform::Services::adMediation();
    sdk.HideAdView(Units().bannerUnitId);
    if (isRemoveAds()) return;
    // Without the remote configuration no placement names a network, so nothing shows.
    if (!RemoteConfigManager::ins) return;
    if (RemoteConfigManager::ins->GetNetAds(AdsType::Banner, pos, AOAPos::None) != 2) return;
    ShowMrec(pos);
    sdk.ShowAdView(Units().bannerUnitId);
}

void AdsManager::ShowMrec(BannerPos pos) {
    platform::AdMediation& sdk = platform::Services::adMediation();
    if (RemoteConfigManager::ins->GetNetAds(AdsType::Mrec, pos, AOAPos::None) != 0) sdk.ShowAdView(Units().mrecUnitId);
    else sdk.HideAdView(Units().mrecUnitId);
}

void AdsManager::CoreFacade::ShowBanner(BannerPos pos) { AdsManager::ShowBanner(pos); }

float AdsManager::CoreFacade::bannerSize() const { return AdsManager::bannerSize; }

void AdsManager::Awake() { AdFacade::installed = {this, &coreFacade_}; }

void AdsManager::Start() {
    platform::AdMediation& sdk = platform::Services::adMediation();
    sdk.initialized += engine::Action<>::Bind(this, &AdsManager::OnMediationInitialized);
    if (sdk.isInitialized()) OnMediationInitialized();
    else sdk.Initialize(Units().sdkKey);
}

void AdsManager::OnDestroy() {
    platform::AdMediation& sdk = platform::Services::adMediation();
    sdk.initialized -= engine::Action<>::Bind(this, &AdsManager::OnMediationInitialized);
    sdk.bannerEvents.loaded -= engine::Action<const platform::AdInfo&>::Bind(this, &AdsManager::OnBannerLoaded);
}

void AdsManager::OnMediationInitialized() {
    if (unitsMade_) return;
    unitsMade_ = true;
    platform::AdMediation& sdk = platform::Services::adMediation();
    const std::string& banner = Units().bannerUnitId;
    sdk.bannerEvents.loaded += engine::Action<const platform::AdInfo&>::Bind(this, &AdsManager::OnBannerLoaded);
    sdk.CreateBanner(banner, platform::AdViewPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(banner, engine::Color(0, 0, 0, 0.2f));
    sdk.StartAutoRefresh(banner);

    const float density = sdk.ScreenDensity();
    const engine::Rect safe = engine::Screen::safeArea();
    const float x = (safe.width / density - platform::AdMediation::kMRecWidth) * 0.5f;
    const float y = density * 20 + (safe.height / density * 0.5f - safe.y);
    sdk.CreateMRec(Units().mrecUnitId, x, y);
    sdk.StartAutoRefresh(Units().mrecUnitId);
}

void AdsManager::OnBannerLoaded(const platform::AdInfo& /*info*/) {
    bannerSize = platform::Services::adMediation().GetAdViewLayout(Units().bannerUnitId).height;
}

}  // namespace game
