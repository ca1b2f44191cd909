/*
 * Brings the ad SDK up and connects its events to the handlers of the ad units. StartUp reads the
 * unit identifiers, hooks the initialized event and starts the SDK, or goes straight on when it is
 * already running. OnSdkInitialized then subscribes the handlers before it starts each used unit,
 * so the answer to a first load finds its handler in place. ScheduleLoad and BackOffSeconds time
 * the rewarded and interstitial retries. Flags set on the way up tell OnDestroy what has to be
 * undone.
 */
#include "services/ads/MaxAdsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "platform/core/Services.h"
#include "platform/settings/Settings.h"
#include "services/ads/AdHelpers.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/TrackingManager.h"

namespace game {

platform::AdMediation& MaxAdsManager::Sdk() { return platform::Services::adMediation(); }

void MaxAdsManager::Awake() {
    // A duplicate returns before it touches `instance`. Start tests again, so a duplicate whose
    // Start still runs does not bring the SDK up a second time.
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void MaxAdsManager::Start() {
    if (instance.get() == this) StartCoroutine(StartUp());
}

void MaxAdsManager::OnDestroy() {
    // False for a duplicate, or for a component destroyed during the two waiting frames: nothing
    // was hooked, so the SDK is not touched.
    if (!askedSdk_) return;
    if (subscribed_) Subscribe(false);
    Sdk().initialized -= engine::Action<>::Bind(this, &MaxAdsManager::OnSdkInitialized);
}

engine::Routine MaxAdsManager::StartUp() {
    // Runs before the first wait, so the identifiers are in place by the time OnSdkInitialized
    // tests them.
    AsignID();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    platform::AdMediation& sdk = Sdk();
    // Set together with the hook below; OnDestroy relies on it to know that the hook must come
    // off.
    askedSdk_ = true;
    sdk.initialized += engine::Action<>::Bind(this, &MaxAdsManager::OnSdkInitialized);
    // The callbacks change the time scale and the audio directly, so they must come on this thread.
    sdk.SetInvokeEventsOnMainThread(true);
    sdk.SetUserId(engine::Application::deviceUniqueIdentifier());
    // With the SDK already up, the code does not wait for the event but calls the handler
    // directly. If the event comes as well, sdkUp_ turns the second call away.
    if (sdk.isInitialized()) OnSdkInitialized();
    else sdk.Initialize(platform::Settings::Current().adMediation.sdkKey);
}

void MaxAdsManager::AsignID() {
    const platform::AdMediationSettings& units = platform::Settings::Current().adMediation;
    // An empty setting becomes "notused", so an unused unit has one form in these fields. IsUsed
    // rejects the empty form too.
    const auto unitOrMarker = [](const std::string& id) { return id.empty() ? maxNotUsed : id; };
    adsRVId = unitOrMarker(units.rewardedUnitId);
    adsIntId = unitOrMarker(units.interstitialUnitId);
    adsBannerId = unitOrMarker(units.bannerUnitId);
    adsAOAId = unitOrMarker(units.appOpenUnitId);
    mrecAdUnitId = unitOrMarker(units.mrecUnitId);
}

void MaxAdsManager::OnSdkInitialized() {
    // A second pass would wire each handler twice, which would report each paid impression twice,
    // and would create the banner and the rectangle again.
    if (sdkUp_) return;
    sdkUp_ = true;
    Subscribe(true);
    if (IsUsed(adsBannerId)) InitBanner();
    if (IsUsed(adsRVId)) InitRewardedAd();
    if (IsUsed(adsIntId)) InitIntersAds();
    if (IsUsed(adsAOAId)) InitAOA();
    if (IsUsed(mrecAdUnitId)) InitMrec();
}

// One list serves both directions, so what is removed is exactly what was added. A new handler
// belongs here; wired elsewhere, it would stay bound after the component is destroyed.
void MaxAdsManager::Subscribe(bool add) {
    subscribed_ = add;
    platform::AdMediation& sdk = Sdk();
    platform::AdEvents& banner = sdk.bannerEvents;
    ads::Wire(banner.loaded, this, &MaxAdsManager::OnBannerLoaded, add);
    ads::Wire(banner.revenuePaid, this, &MaxAdsManager::OnBannerRevenuePaid, add);
    ads::Wire(sdk.mrecEvents.revenuePaid, this, &MaxAdsManager::OnMrecRevenuePaid, add);

    platform::AdEvents& rewarded = sdk.rewardedEvents;
    ads::Wire(rewarded.loaded, this, &MaxAdsManager::OnRewardedLoaded, add);
    ads::Wire(rewarded.loadFailed, this, &MaxAdsManager::OnRewardedLoadFailed, add);
    ads::Wire(rewarded.displayed, this, &MaxAdsManager::OnRewardedDisplayed, add);
    ads::Wire(rewarded.displayFailed, this, &MaxAdsManager::OnRewardedDisplayFailed, add);
    ads::Wire(rewarded.receivedReward, this, &MaxAdsManager::OnRewardedReceivedReward, add);
    ads::Wire(rewarded.revenuePaid, this, &MaxAdsManager::OnRewardedRevenuePaid, add);
    ads::Wire(rewarded.hidden, this, &MaxAdsManager::OnRewardedHidden, add);

    platform::AdEvents& inter = sdk.interstitialEvents;
    ads::Wire(inter.loaded, this, &MaxAdsManager::OnInterLoaded, add);
    ads::Wire(inter.loadFailed, this, &MaxAdsManager::OnInterLoadFailed, add);
    ads::Wire(inter.displayed, this, &MaxAdsManager::OnInterDisplayed, add);
    ads::Wire(inter.displayFailed, this, &MaxAdsManager::OnInterDisplayFailed, add);
    ads::Wire(inter.revenuePaid, this, &MaxAdsManager::OnInterRevenuePaid, add);
    ads::Wire(inter.hidden, this, &MaxAdsManager::OnInterHidden, add);

    platform::AdEvents& aoa = sdk.appOpenEvents;
    ads::Wire(aoa.loaded, this, &MaxAdsManager::OnAOALoaded, add);
    ads::Wire(aoa.loadFailed, this, &MaxAdsManager::OnAOALoadFailed, add);
    ads::Wire(aoa.revenuePaid, this, &MaxAdsManager::OnAOARevenuePaid, add);
    ads::Wire(aoa.hidden, this, &MaxAdsManager::OnAOAClosed, add);
    ads::Wire(aoa.displayFailed, this, &MaxAdsManager::OnAOADisplayFailed, add);
}

void MaxAdsManager::ScheduleLoad(void (MaxAdsManager::*load)(), float seconds) {
    // CancelInvoke is given the same object and method that an earlier Invoke was given, which is
    // how the waiting call is matched. Cancelling first keeps one timer per load method.
    const engine::Action<> action = engine::Action<>::Bind(this, load);
    CancelInvoke(action);
    Invoke(action, seconds);
}

float MaxAdsManager::BackOffSeconds(int32_t retries) {
    // 1 gives 2 s, 3 gives 8 s, and 6 or more gives 64 s, the longest wait.
    return std::pow(2.0f, static_cast<float>(std::min(6, retries)));
}

void MaxAdsManager::InitBanner() {
    platform::AdMediation& sdk = Sdk();
    sdk.CreateBanner(adsBannerId, platform::AdViewPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(adsBannerId, engine::Color(0, 0, 0, 0.2f));
    sdk.StartAutoRefresh(adsBannerId);
}

void MaxAdsManager::InitMrec() {
    platform::AdMediation& sdk = Sdk();
    const float d = sdk.ScreenDensity();
    // Dividing by the density turns pixels into points. For a rectangle 300 wide, a safe area of
    // 1080 pixels at density 3 is 360 points, so x = (360 - 300) * 0.5 = 30.
    const engine::Rect safe = platform::Services::device().safeArea();
    // The lower edge is taken in pixels while the rest is in points, as the layout always was.
    const float x = (safe.width / d - platform::AdMediation::kMRecWidth) * 0.5f;
    // For example, density 3, safe height 2400 and lower edge 90 give 60 + (400 - 90) = 370.
    const float y = d * 20 + (safe.height / d * 0.5f - safe.y);
    sdk.CreateMRec(mrecAdUnitId, x, y);
    sdk.StartAutoRefresh(mrecAdUnitId);
}

void MaxAdsManager::OnBannerLoaded(const platform::AdInfo& /*info*/) {
    // The height is asked for once an ad has loaded and is read again on each load, so the shared
    // value follows the banner now in place.
    AdsManager::bannerSize = Sdk().GetAdViewLayout(adsBannerId).height;
}

void MaxAdsManager::OnBannerRevenuePaid(const platform::AdInfo& info) {
    if (TrackingManager* tracking = TrackingManager::instance.get()) {
        tracking->RevenueTesk(info);
        tracking->RevenueDefault(info);
        tracking->AttributionRevenueAdsMax(info);
        // The display event follows a paid impression, not ShowBanner, so a banner that is shown
        // but not paid for is not counted.
        tracking->AdBannerDisplay();
    }
}

void MaxAdsManager::OnMrecRevenuePaid(const platform::AdInfo& info) {
    if (TrackingManager* tracking = TrackingManager::instance.get()) {
        tracking->RevenueTesk(info);
        tracking->RevenueDefault(info);
        tracking->AttributionRevenueAdsMax(info);
        // As with the banner, the display event is tied to the paid impression.
        tracking->AdMrecDisplay();
    }
}

void MaxAdsManager::ShowBanner(BannerPos /*pos*/) {
    // Until AsignID has run the identifier is still the marker, so an early call does nothing.
    if (IsUsed(adsBannerId)) Sdk().ShowAdView(adsBannerId);
}

void MaxAdsManager::HidenBanner() {
    if (IsUsed(adsBannerId)) Sdk().HideAdView(adsBannerId);
}

void MaxAdsManager::ShowMrec() {
    // The same test as for the banner covers a rectangle with no identifier in the settings.
    if (IsUsed(mrecAdUnitId)) Sdk().ShowAdView(mrecAdUnitId);
}

void MaxAdsManager::HidenMrec() {
    if (IsUsed(mrecAdUnitId)) Sdk().HideAdView(mrecAdUnitId);
}

}  // namespace game
