#pragma once
// A second ad service over the back-fill network: native ads, a collapsible and a small bottom
// banner, an app-open ad, an interstitial and a rewarded video. The game does not switch it on:
// a build that wants it calls AsignID and InitializeSdk on its first frame. Only the app-open
// unit gets an identifier from settings.json; the others are the marker "notuse" and do nothing
// (the small banner, which does not test the marker, still asks for one).
//
// The network answers on a thread of its own; every answer is handed to the main thread
// (platform::MainThreadDispatcher) before it touches the game. A full-screen ad holds the game
// (time scale 0, audio paused) while it is on screen. A rewarded ad pays once, at its reward
// answer; an ad that fails to show never pays. A failed load reloads through the main loop:
// 10 s later when the network is reachable, otherwise it asks again every 2 s.

#include <cstdint>
#include <string>

#include "core/vocabulary/GameEnums.h"
#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/SecondAdNetwork.h"

namespace game {

class BackFillAdsManager : public engine::Behaviour {
public:
    static inline engine::Ref<BackFillAdsManager> instance;

    /// The identifier of a unit that is not used.
    static inline const std::string adDefaultNotUsed = "notuse";
    /// Milliseconds a reload waits once the network is reachable, and between two looks while not.
    static constexpr int32_t kReloadWaitMs = 10000;
    static constexpr int32_t kReachabilityPollMs = 2000;
    /// Scaled seconds before an interstitial that failed to show loads again.
    static constexpr float kInterRetrySeconds = 5;

    std::string nativeAdUnitId = adDefaultNotUsed;
    std::string collapsibleBannerUnitId = adDefaultNotUsed;
    std::string smallBannerUnitId = adDefaultNotUsed;
    std::string appOpenUnitId = adDefaultNotUsed;
    std::string interstitialUnitId = adDefaultNotUsed;
    std::string rewardedUnitId = adDefaultNotUsed;

    /// The network has answered its initialisation.
    bool isInited = false;
    /// Scaled seconds a small banner stays before a new one replaces it.
    float intervalRefreshBanner = 10;

    /// The current interstitial's continuation; runs once when it closes, pays or fails to show.
    engine::Action<> actInterBackFill;
    /// The current rewarded ad's reward; runs once, at its reward answer.
    engine::Action<> actVideoBackFill;

    // Start-up, for a build that switches the service on.
    /// Every unit the marker but the app-open one, which takes its identifier from settings.json.
    void AsignID();
    /// Initialises the network; its answer logs each adapter and loads the app-open ad and the
    /// interstitial.
    void InitializeSdk();

    [[nodiscard]] bool isNativeAdsAvail() const { return nativeAdsAvail_; }
    [[nodiscard]] bool isAdsOpenAppAvail() const;
    [[nodiscard]] bool isIntersBackFillAvail() const;
    [[nodiscard]] bool isRewardBackFillAvail() const;

    void RequestNativeAd();
    /// Fills the view with the loaded native ad (headline in opaque black, body, the ad's icon)
    /// and shows it; then asks for the next ad. Nothing in the CheatForMKT mode.
    void ShowNativeAds(engine::Ref<engine::GameObject> view, engine::Ref<engine::Image> icon,
                       engine::Ref<engine::Text> headline, engine::Ref<engine::Text> body);
    /// The same for a view whose icon is a world sprite; nothing when no ad is held.
    void ShowNativeAds(engine::Ref<engine::GameObject> view, engine::Ref<engine::SpriteRenderer> icon,
                       engine::Ref<engine::Text> headline, engine::Ref<engine::Text> body);

    /// A collapsible banner for the placement; when it fails the mediation banner and medium
    /// rectangle of that placement show instead.
    void ShowBannerCollaps(BannerPos pos);
    /// A new small banner in place of both banners; it is renewed every intervalRefreshBanner.
    void ShowBannerSmall();
    void DestroyBannerView();

    void LoadAOA();
    void OnForceCloseAOA();
    [[nodiscard]] bool ShowAOA();
    void LoadInterstitialAd();
    /// Shows the interstitial, or runs the action at once when none can show.
    void ShowIntersAd(RewardPos pos, engine::Action<> action);
    void LoadRewardedAd();
    /// Shows the rewarded ad when one can show; otherwise nothing and the reward never runs.
    void ShowRewardedAd(RewardPos pos, engine::Action<> rewardAction);

    void Awake() override;
    /// Ages the small banner.
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static bool IsUsed(const std::string& unit) { return !unit.empty() && unit != adDefaultNotUsed; }
    [[nodiscard]] static platform::SecondAdNetwork& Sdk();
    void Subscribe(bool add);
    /// Hands an answer from the network's thread to the main thread, for this component.
    void OnMain(std::function<void(BackFillAdsManager&)> work);
    void FillNative(engine::Ref<engine::GameObject> view, engine::Ref<engine::Text> headline, engine::Ref<engine::Text> body);
    [[nodiscard]] engine::Sprite* NativeIconSprite() const;

    // The network's answers, on its thread.
    void OnInitialized(const std::vector<platform::AdapterStatus>& adapters);
    void OnLoaded(const std::string& unit, platform::SecondAdFormat format);
    void OnLoadFailed(const std::string& unit, platform::SecondAdFormat format, const platform::SecondAdError& error);
    void OnOpened(const std::string& unit, platform::SecondAdFormat format);
    void OnImpression(const std::string& unit, platform::SecondAdFormat format);
    void OnPaid(const std::string& unit, platform::SecondAdFormat format, const platform::AdValue& value);
    void OnRewardEarned(const std::string& unit, const platform::SecondAdReward& reward);
    void OnClosed(const std::string& unit, platform::SecondAdFormat format);
    void OnFailedToShow(const std::string& unit, platform::SecondAdFormat format, const platform::SecondAdError& error);

    // On the main thread.
    void CallBack(const std::vector<platform::AdapterStatus>& adapters);
    void LoadBannerCollap(BannerPos pos);
    void HandleLoadFailed(const std::string& unit, platform::SecondAdFormat format);
    engine::Task<> ReloadAds(platform::SecondAdFormat format);
    engine::Task<> ReloadNativeAds();
    void LoadFormat(platform::SecondAdFormat format);
    [[nodiscard]] static std::string NewCollapsibleRequestId();

    bool subscribed_ = false;
    bool nativeAdsAvail_ = false;
    bool nativeLoading_ = false;
    bool nativeReloading_ = false;
    bool collapsibleFailed_ = false;
    BannerPos collapsiblePos_ = BannerPos::None;
    bool isShowingBannerSmall = false;
    float bannerSmallAge_ = 0;

    static inline engine::StaticReset instanceReset{instance};
};

}  // namespace game
