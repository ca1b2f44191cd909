// The adapter's full-screen units: rewarded video, interstitial and app-open ad.

#include <utility>

#include "core/facades/PopupHost.h"
#include "core/statics/Static.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "services/ads/AdHelpers.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MaxAdsManager.h"
#include "services/analytics/TrackingManager.h"

namespace game {

namespace {

/// Runs a held action once: it is taken out before it runs, so a second answer finds it empty.
void RunOnce(engine::Action<>& held) {
    // The slot is emptied before the call, so if the action itself asks for another ad and stores
    // a new action in the same slot, that new action stays. Clearing after the call would wipe it.
    const engine::Action<> action = std::exchange(held, nullptr);
    if (action) action();
}

}  // namespace

// Rewarded video.

bool MaxAdsManager::IsRewardVideoAvailable() const {
    // The identifier is tested first, so the SDK is not asked about the "notused" marker.
    return IsUsed(adsRVId) && Sdk().IsAdReady(platform::AdFormat::Rewarded, adsRVId);
}

void MaxAdsManager::InitRewardedAd() { LoadRewardedAd(); }

void MaxAdsManager::LoadRewardedAd() {
    // This call takes the place of a waiting retry. Without the cancel, a load started from a
    // closed ad could be followed by a second one from the timer.
    CancelInvoke(engine::Action<>::Bind(this, &MaxAdsManager::LoadRewardedAd));
    // A load under way ends in OnRewardedLoaded or OnRewardedLoadFailed, and both clear the flag,
    // so returning here does not break the chain of retries.
    if (isLoadingVid) return;
    isLoadingVid = true;
    // Counted here and again in OnRewardedLoadFailed, so a failed round adds two: the waits after
    // successive failures are 2^2 = 4 s, 2^4 = 16 s and then 2^6 = 64 s, where they stay until a
    // load succeeds.
    ++retryLoadVid;
    Sdk().LoadAd(platform::AdFormat::Rewarded, adsRVId);
}

void MaxAdsManager::OnRewardedLoaded(const platform::AdInfo& /*info*/) {
    isLoadingVid = false;
    retryLoadVid = 0;
    if (TrackingManager* tracking = TrackingManager::instance.get())
        tracking->AttributionTrackEvent("af_rewarded_successfullyloaded");
}

void MaxAdsManager::OnRewardedLoadFailed(const std::string& /*unit*/, const platform::AdError& /*error*/) {
    // Must be false before the timer fires, or LoadRewardedAd would return at its guard and the
    // retry would be lost.
    isLoadingVid = false;
    ++retryLoadVid;
    ScheduleLoad(&MaxAdsManager::LoadRewardedAd, BackOffSeconds(retryLoadVid));
}

void MaxAdsManager::ShowVideoAds(RewardPos pos, engine::Action<> action) {
    // Opens the new request for one payout; OnRewardedHidden sets the flag again once it has paid.
    isClaim = false;
    const bool ready = IsRewardVideoAvailable();
    engine::Log::Info(std::string("Rewarded video ") + (ready ? "ready" : "not ready") + " at " +
                      std::string(ToString(pos)));
    // Only the warning is shown here. No load is started, because a failed load already schedules
    // its own retry.
    if (!ready) {
        if (PopupHost* popups = PopupHost::Get())
            popups->ShowDialogWarning(
                PopupWarningType::OK,
                engine::LocalizationSettings::GetLocalizedString(Static::LocalizeTable, "key_rewardnotfound"), nullptr,
                nullptr);
        return;
    }
    // OnRewardedHidden writes this value again, so whatever it became during the view, it is back
    // at the full capping value when the ad closes.
    AdsManager::timeDelayShowInter = AdsManager::CappingAfterVideo();
    // Stored before ShowAd, since the callbacks of the show read it. It replaces an action left
    // from an earlier view that closed without a reward.
    endVideoAction = std::move(action);
    Sdk().ShowAd(platform::AdFormat::Rewarded, adsRVId, std::string(ToString(pos)));
}

void MaxAdsManager::OnRewardedDisplayed(const platform::AdInfo& /*info*/) {
    if (TrackingManager* tracking = TrackingManager::instance.get())
        tracking->AttributionTrackEvent("af_rewarded_displayed");
    // A reward reported for an earlier view does not count for this one.
    isRewarded = false;
    // Paired with the release in OnRewardedHidden. The hold waits for the display callback, so a
    // show that fails has nothing to release.
    ads::HoldGame(true);
}

// The reload goes out at once, without the wait that a failed interstitial show gets. The held
// action is not run; the next ready request overwrites it.
void MaxAdsManager::OnRewardedDisplayFailed(const platform::AdError& /*error*/, const platform::AdInfo& /*info*/) {
    // Nothing was shown: the game was not held and nothing is paid.
    LoadRewardedAd();
}

void MaxAdsManager::OnRewardedReceivedReward(const platform::AdReward& /*reward*/, const platform::AdInfo& /*info*/) {
    engine::Log::Error("==========OnRewardedAdRevenuePaidEvent");
    // Only noted here. The action waits for OnRewardedHidden, so it runs after the ad has closed
    // and the game has been released.
    isRewarded = true;
}

void MaxAdsManager::OnRewardedRevenuePaid(const platform::AdInfo& info) {
    engine::Log::Error("==========OnRewardedAdRevenuePaidEvent");
    // A paid view counts as rewarded even when the reward answer does not come.
    isRewarded = true;
    if (TrackingManager* tracking = TrackingManager::instance.get()) {
        // Position, chapter and level come from the request that AdsManager recorded, since the
        // SDK's info does not carry the chapter or level.
        const AdsConfig& request = AdsManager::s_adsconfigVideo;
        tracking->AttributionRevenueAdsMax(info);
        tracking->AttributionRevenue(info);
        tracking->RevenueTesk(info);
        tracking->RevenueDefault(info);
        tracking->AdsRewardComplete(request.adsPos, request.chapter, request.level);
    }
}

void MaxAdsManager::OnRewardedHidden(const platform::AdInfo& /*info*/) {
    engine::Log::Error("==========OnRewardedAdHiddenEvent");
    AdsManager::timeDelayShowInter = AdsManager::CappingAfterVideo();
    LoadRewardedAd();
    ads::HoldGame(false);
    // Both flags guard the payout. A view closed early has isRewarded false and pays nothing;
    // after a paid close isRewarded is false and isClaim true, so a repeated hidden callback pays
    // nothing either.
    if (isRewarded && !isClaim) {
        isClaim = true;
        isRewarded = false;
        RunOnce(endVideoAction);
    }
}

// Interstitial.

void MaxAdsManager::InitIntersAds() { LoadIntersAds(); }

void MaxAdsManager::LoadIntersAds() {
    CancelInvoke(engine::Action<>::Bind(this, &MaxAdsManager::LoadIntersAds));
    if (isLoadingInter) return;
    isLoadingInter = true;
    // This count sets the wait after a failed show only; a failed load is retried after a flat
    // second, however high the count is.
    ++retryLoadInt;
    Sdk().LoadAd(platform::AdFormat::Interstitial, adsIntId);
}

void MaxAdsManager::OnInterLoaded(const platform::AdInfo& /*info*/) {
    retryLoadInt = 0;
    isLoadingInter = false;
    if (TrackingManager* tracking = TrackingManager::instance.get())
        tracking->AttributionTrackEvent("af_inters_successfullyloaded");
}

void MaxAdsManager::OnInterLoadFailed(const std::string& /*unit*/, const platform::AdError& /*error*/) {
    isLoadingInter = false;
    ++retryLoadInt;
    ScheduleLoad(&MaxAdsManager::LoadIntersAds, 1.0f);
}

// The action runs on both paths: at once when no ad is ready, otherwise from OnInterHidden or
// OnInterDisplayFailed. A caller can therefore put the rest of its flow in it.
void MaxAdsManager::ShowIntersAd(RewardPos pos, engine::Action<> action) {
    if (IsUsed(adsIntId) && Sdk().IsAdReady(platform::AdFormat::Interstitial, adsIntId)) {
        endInterAction = std::move(action);
        // Counts shows asked for, not ads displayed: one that then fails to display is included.
        ++Static::interShowOnSession;
        Sdk().ShowAd(platform::AdFormat::Interstitial, adsIntId, std::string(ToString(pos)));
        return;
    }
    if (action) action();
    // The next request tries again; a reload already waiting is the unit's one reload.
    const bool reloadWaiting = IsInvoking(engine::Action<>::Bind(this, &MaxAdsManager::LoadIntersAds));
    // LoadIntersAds would cancel a waiting reload and load at once, so it is called only when no
    // timer is pending and no load is running.
    if (IsUsed(adsIntId) && !isLoadingInter && !reloadWaiting) LoadIntersAds();
}

void MaxAdsManager::OnInterDisplayed(const platform::AdInfo& /*info*/) {
    if (TrackingManager* tracking = TrackingManager::instance.get())
        tracking->AttributionTrackEvent("af_inters_displayed");
    ads::HoldGame(true);
}

void MaxAdsManager::OnInterDisplayFailed(const platform::AdError& /*error*/, const platform::AdInfo& /*info*/) {
    ++retryLoadInt;
    // A successful load sets the count to 0, so a show that fails right after one raises it to 1
    // and waits 2^1 = 2 s.
    ScheduleLoad(&MaxAdsManager::LoadIntersAds, BackOffSeconds(retryLoadInt));
    // The flow that waited for the ad goes on even though nothing was shown.
    RunOnce(endInterAction);
}

void MaxAdsManager::OnInterRevenuePaid(const platform::AdInfo& info) {
    // OnInterHidden writes the same zero, so the value is cleared whether or not a paid callback
    // comes.
    AdsManager::timeDelayShowInter = 0;
    if (TrackingManager* tracking = TrackingManager::instance.get()) {
        const AdsConfig& request = AdsManager::s_adsconfigInter;
        tracking->RevenueTesk(info);
        tracking->RevenueDefault(info);
        tracking->AttributionRevenueAdsMax(info);
        tracking->AdsInterComplete(request.adsPos, request.chapter, request.level);
    }
}

void MaxAdsManager::OnInterHidden(const platform::AdInfo& /*info*/) {
    AdsManager::timeDelayShowInter = 0;
    ads::HoldGame(false);
    // The load starts before the action runs, so an action that asks for another interstitial
    // finds isLoadingInter set and starts no second load.
    LoadIntersAds();
    RunOnce(endInterAction);
}

// App-open ad: loaded and kept ready.

void MaxAdsManager::InitAOA() { LoadAOA(); }

// Has no guard against a load already under way; ShowAOA tests isLoadingAOA before it calls.
void MaxAdsManager::LoadAOA() {
    engine::Log::Info("Load AOA");
    Sdk().LoadAd(platform::AdFormat::AppOpen, adsAOAId);
    isLoadingAOA = true;
}

void MaxAdsManager::OnAOALoaded(const platform::AdInfo& /*info*/) { isLoadingAOA = false; }

// No retry is scheduled for this unit. The next ShowAOA that finds no ad ready starts the load.
void MaxAdsManager::OnAOALoadFailed(const std::string& /*unit*/, const platform::AdError& /*error*/) {
    engine::Log::Info("Load AOA Failed");
    isLoadingAOA = false;
}

void MaxAdsManager::OnAOARevenuePaid(const platform::AdInfo& info) {
    if (TrackingManager* tracking = TrackingManager::instance.get()) {
        tracking->RevenueTesk(info);
        tracking->RevenueDefault(info);
        tracking->AttributionRevenueAdsMax(info);
    }
}

void MaxAdsManager::OnAOAClosed(const platform::AdInfo& /*info*/) { LoadAOA(); }

void MaxAdsManager::OnAOADisplayFailed(const platform::AdError& /*error*/, const platform::AdInfo& /*info*/) { LoadAOA(); }

bool MaxAdsManager::ShowAOA() {
    engine::Log::Info("show aoa max");
    if (IsUsed(adsAOAId) && Sdk().IsAdReady(platform::AdFormat::AppOpen, adsAOAId)) {
        engine::Log::Info("show AOA ready");
        Sdk().ShowAd(platform::AdFormat::AppOpen, adsAOAId, {});
        return true;
    }
    engine::Log::Info("show AOA not ready");
    // This load serves a later call; the current one still returns false.
    if (IsUsed(adsAOAId) && !isLoadingAOA) LoadAOA();
    return false;
}

}  // namespace game
