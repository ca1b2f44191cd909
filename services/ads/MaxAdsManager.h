#pragma once
// The only component that talks to the ad-mediation SDK. It owns five units (rewarded,
// interstitial, banner, app-open, medium rectangle) whose identifiers come from settings.json; a
// unit whose identifier is the marker "notused" (or empty) is never initialised. It brings the
// SDK up two frames after its first frame, loads and reloads the full-screen units, shows them
// when AdsManager asks, holds the game (time scale 0, audio paused) while one is on screen, pays
// rewards once, and reports every paid impression to analytics.
//
// The SDK's events arrive on the main thread (its default, which this component sets).
// Reloads after a failure: one pending reload per unit at any time; the rewarded unit waits
// 2^min(6, n) s, the interstitial 1 s after a failed load and 2^min(6, n) s after a failed show,
// where n counts the unit's loads and failures since it last loaded.

#include <cstdint>
#include <string>

#include "core/vocabulary/GameEnums.h"
#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "platform/ads/AdMediation.h"

namespace game {

class MaxAdsManager : public engine::Behaviour {
public:
    static inline engine::Ref<MaxAdsManager> instance;

    /// The identifier of a unit that is not used.
    static inline const std::string maxNotUsed = "notused";

    std::string adsRVId = maxNotUsed;
    std::string adsIntId = maxNotUsed;
    std::string adsBannerId = maxNotUsed;
    std::string adsAOAId = maxNotUsed;
    std::string mrecAdUnitId = maxNotUsed;

    /// The current rewarded request's action; run once after a rewarded view has closed.
    engine::Action<> endVideoAction;
    /// The current interstitial request's action; run once when the ad closes or fails to show.
    engine::Action<> endInterAction;
    /// Loads and failures since the unit last loaded (the back-off's exponent).
    int32_t retryLoadVid = 0;
    int32_t retryLoadInt = 0;
    /// An interstitial load is under way.
    bool isLoadingInter = false;
    /// A rewarded load is under way.
    bool isLoadingVid = false;
    /// The current rewarded view has earned its reward (reported rewarded or paid).
    bool isRewarded = false;
    /// The current rewarded view's reward has been handed out.
    bool isClaim = false;
    bool isLoadingAOA = false;

    // For AdsManager.
    [[nodiscard]] bool IsRewardVideoAvailable() const;
    /// Shows the rewarded unit, or the "no video" warning (the action then never runs).
    void ShowVideoAds(RewardPos pos, engine::Action<> action);
    /// Shows the interstitial, or runs the action at once when none is ready.
    void ShowIntersAd(RewardPos pos, engine::Action<> action);
    /// Shows the app-open ad when one is ready; whether it did.
    bool ShowAOA();
    /// The placement is ignored: there is one banner unit.
    void ShowBanner(BannerPos pos);
    void HidenBanner();
    /// Does nothing while the unit is not used.
    void ShowMrec();
    void HidenMrec();

    /// A second adapter destroys its own object; the first becomes `instance` and is kept
    /// across scene loads.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    void AsignID();
    void OnSdkInitialized();
    [[nodiscard]] static bool IsUsed(const std::string& unit) { return !unit.empty() && unit != maxNotUsed; }
    [[nodiscard]] static platform::AdMediation& Sdk();
    /// The one pending reload of a unit: replaces any earlier one.
    void ScheduleLoad(void (MaxAdsManager::*load)(), float seconds);
    [[nodiscard]] static float BackOffSeconds(int32_t retries);
    void Subscribe(bool add);

    // Banner and medium rectangle.
    void InitBanner();
    void InitMrec();
    void OnBannerLoaded(const platform::AdInfo& info);
    void OnBannerRevenuePaid(const platform::AdInfo& info);
    void OnMrecRevenuePaid(const platform::AdInfo& info);

    // Rewarded unit.
    void InitRewardedAd();
    void LoadRewardedAd();
    void OnRewardedLoaded(const platform::AdInfo& info);
    void OnRewardedLoadFailed(const std::string& unit, const platform::AdError& error);
    void OnRewardedDisplayed(const platform::AdInfo& info);
    void OnRewardedDisplayFailed(const platform::AdError& error, const platform::AdInfo& info);
    void OnRewardedReceivedReward(const platform::AdReward& reward, const platform::AdInfo& info);
    void OnRewardedRevenuePaid(const platform::AdInfo& info);
    void OnRewardedHidden(const platform::AdInfo& info);

    // Interstitial unit.
    void InitIntersAds();
    void LoadIntersAds();
    void OnInterLoaded(const platform::AdInfo& info);
    void OnInterLoadFailed(const std::string& unit, const platform::AdError& error);
    void OnInterDisplayed(const platform::AdInfo& info);
    void OnInterDisplayFailed(const platform::AdError& error, const platform::AdInfo& info);
    void OnInterRevenuePaid(const platform::AdInfo& info);
    void OnInterHidden(const platform::AdInfo& info);

    // App-open unit.
    void InitAOA();
    void LoadAOA();
    void OnAOALoaded(const platform::AdInfo& info);
    void OnAOALoadFailed(const std::string& unit, const platform::AdError& error);
    void OnAOARevenuePaid(const platform::AdInfo& info);
    void OnAOAClosed(const platform::AdInfo& info);
    void OnAOADisplayFailed(const platform::AdError& error, const platform::AdInfo& info);

    bool askedSdk_ = false;
    bool sdkUp_ = false;
    bool subscribed_ = false;

    static inline engine::StaticReset instanceReset{instance};
};

}  // namespace game
