// The facade's full-screen policy: interstitial capping, rewarded videos, app-open ads and the
// quiet windows that keep app-open ads away from the others.

#include <utility>

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MaxAdsManager.h"
#include "services/analytics/TrackingManager.h"

namespace game {

namespace {

constexpr int32_t kMediationNetwork = 2;
constexpr int32_t kNoAdNetwork = 1;
/// An app-open placement that answers "shown" without showing anything.
constexpr int32_t kAOAAnswerShown = 3;

// The fallback answers only while no RemoteConfigManager exists; once there is one, its value is
// taken as it is, 0 included.
int32_t RemoteValue(TypeRemoteConfig key, int32_t fallback) {
    return RemoteConfigManager::ins ? RemoteConfigManager::GetValue(key) : fallback;
}

// Without a remote configuration the network is 0, so callers go straight on without an ad.
// App-open ads do not come this way, because their network depends on the placement.
int32_t NetworkOf(AdsType type) {
    return RemoteConfigManager::ins ? RemoteConfigManager::ins->GetNetAds(type, BannerPos::None, AOAPos::None) : 0;
}

bool IsTester() { return GameData::ins && GameData::ins->isCheatForTester(); }

void Run(const engine::Action<>& callback) {
    if (callback) callback();
}

TrackingManager* Tracking() { return TrackingManager::instance.get(); }

}  // namespace

float AdsManager::CappingAfterVideo() {
    // With interCappingTime at 60 and 120 from the configuration the result is -60. The counter
    // must then climb from -60 to 60, so 120 scaled seconds pass before ShowInter lets an
    // interstitial through.
    return static_cast<float>(interCappingTime - RemoteValue(TypeRemoteConfig::inter_capping_aftervideo, 120));
}

bool AdsManager::isRewardAvail() {
    const MaxAdsManager* adapter = MaxAdsManager::instance.get();
    return adapter && adapter->IsRewardVideoAvailable();
}

void AdsManager::ShowInter(RewardPos pos, engine::Action<> callback) {
    if (IsTester() || isRemoveAds()) return Run(callback);
    s_adsconfigInter = AdsConfig::Current(pos);
    // Stored before the capping test, which compares against it, and kept class-wide because
    // CappingAfterVideo subtracts from it later.
    interCappingTime = RemoteValue(TypeRemoteConfig::inter_capping, 60);

    const int32_t startLevel = RemoteValue(TypeRemoteConfig::inter_start_level, 0);
    const bool dataReady = GameData::ins && GameData::ins->isDataAvail();
    // The data test comes first, so the level is asked for only once the game data is available.
    // The capping test is strict: with 60 seconds, a counter of 59.9 is refused and exactly 60
    // passes.
    if (!dataReady || !GameData::isPassLevel(1, startLevel) || timeDelayShowInter < interCappingTime)
        return Run(callback);

    if (TrackingManager* tracking = Tracking()) {
        tracking->AdInterLogicgame(pos, s_adsconfigInter.chapter, s_adsconfigInter.level);
        tracking->AttributionTrackEvent("af_inters_logicgame");
    }
    ShowInterWithConfig(pos, std::move(callback));
    OpenQuietWindow(kDelayAOAMs).Forget();
}

void AdsManager::ShowInterWithConfig(RewardPos pos, engine::Action<> callback) {
    const int32_t net = NetworkOf(AdsType::Inter);
    MaxAdsManager* adapter = MaxAdsManager::instance.get();
    if (net != kMediationNetwork || !adapter) {
        if (net != 0 && net != kNoAdNetwork)
            engine::Log::Warning("The interstitial network " + std::to_string(net) + " is unknown; no ad is shown");
        return Run(callback);
    }
    // The continuation moves into the closure, which outlives this call. It runs before the window
    // opens, so the 15 seconds are counted from the end of the ad.
    adapter->ShowIntersAd(pos, [callback = std::move(callback)] {
        Run(callback);
        OpenQuietWindow(kInterCloseMs).Forget();
    });
}

void AdsManager::ShowVideo(RewardPos pos, engine::Action<> callback) {
    // A tester gets the reward at once, with nothing recorded or tracked. Unlike ShowInter there
    // is no remove-ads test: rewarded videos stay available to players who bought ads away.
    if (IsTester()) return Run(callback);
    s_adsconfigVideo = AdsConfig::Current(pos);
    const int32_t net = NetworkOf(AdsType::Reward);
    if (TrackingManager* tracking = Tracking()) {
        tracking->AttributionTrackEvent("af_rewarded_logicgame");
        tracking->AdRewardLogicgame(pos, s_adsconfigVideo.chapter, s_adsconfigVideo.level);
    }
    if (net == kNoAdNetwork) {
        OpenQuietWindow(kRewardShowMs).Forget();
        return;
    }
    MaxAdsManager* adapter = MaxAdsManager::instance.get();
    if (net != kMediationNetwork || !adapter) {
        if (net != 0) engine::Log::Warning("The rewarded network " + std::to_string(net) + " is unknown; no ad is shown");
        return Run(callback);
    }
    // Opened before the adapter is asked, so that no app-open ad comes up along with the video;
    // the close handler opens a further 5 seconds.
    OpenQuietWindow(kRewardShowMs).Forget();
    adapter->ShowVideoAds(pos, [callback = std::move(callback)] {
        Run(callback);
        OpenQuietWindow(kRewardCloseMs).Forget();
    });
}

bool AdsManager::ShowAOA(AOAPos pos) {
    // The RemoteConfigManager test must stay ahead of the table lookup below, which dereferences
    // it.
    if (engine::Application::isEditor() || isRemoveAds() || !RemoteConfigManager::ins || isDelayAOA) return false;
    const int32_t net = RemoteConfigManager::ins->GetNetAds(AdsType::AOA, BannerPos::None, pos);
    if (net == kMediationNetwork) {
        MaxAdsManager* adapter = MaxAdsManager::instance.get();
        return adapter && adapter->ShowAOA();
    }
    return net == kAOAAnswerShown;
}

engine::Task<> AdsManager::OpenQuietWindow(int32_t milliseconds) {
    isDelayAOA = true;
    // Real time, because a scaled delay would stand still while the time scale is 0.
    co_await engine::Delay(milliseconds, engine::DelayClock::Unscaled);
    // Whichever window ends first reopens app-open ads; the windows are not counted.
    isDelayAOA = false;
}

}  // namespace game
