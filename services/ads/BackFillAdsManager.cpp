/*
 * Connects the back-fill ad network to the game and runs its banners. InitializeSdk subscribes to
 * the network's events, and each handler that has work to do posts it through OnMain, so game
 * state changes on the main thread only. There the answers release the held game, run the pending
 * interstitial or reward action, and start the next load. The unit identifiers must be set before
 * initialisation, because the loads read them as soon as the network answers. The two pending
 * actions are shared with the show methods, which fill them, and are emptied as they run.
 */
#include "services/ads/BackFillAdsManager.h"

#include <utility>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Services.h"
#include "platform/settings/Settings.h"
#include "services/ads/AdHelpers.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MaxAdsManager.h"
#include "services/analytics/TrackingManager.h"

namespace game {

platform::SecondAdNetwork& BackFillAdsManager::Sdk() { return platform::Services::secondAdNetwork(); }

void BackFillAdsManager::Awake() { instance = this; }

void BackFillAdsManager::OnDestroy() {
    // Without this the network would keep handlers bound to a dead component. The flag skips it
    // for a component that was never initialised.
    if (subscribed_) Subscribe(false);
}

// Run this before InitializeSdk. An empty setting becomes the marker, so the app-open unit then
// counts as unused, like the five others.
void BackFillAdsManager::AsignID() {
    nativeAdUnitId = collapsibleBannerUnitId = smallBannerUnitId = interstitialUnitId = rewardedUnitId = adDefaultNotUsed;
    const std::string& appOpen = platform::Settings::Current().secondAdNetwork.appOpenUnitId;
    appOpenUnitId = appOpen.empty() ? adDefaultNotUsed : appOpen;
}

void BackFillAdsManager::InitializeSdk() {
    // Subscribed ahead of Initialize so that its answer cannot be missed. The flag keeps a second
    // call from wiring each handler twice.
    if (!subscribed_) Subscribe(true);
    Sdk().Initialize();
}

// One list serves both directions: a handler added here is also removed on destruction. An event
// wired anywhere else would need its own removal.
void BackFillAdsManager::Subscribe(bool add) {
    subscribed_ = add;
    platform::SecondAdNetwork& sdk = Sdk();
    ads::Wire(sdk.initialized, this, &BackFillAdsManager::OnInitialized, add);
    ads::Wire(sdk.loaded, this, &BackFillAdsManager::OnLoaded, add);
    ads::Wire(sdk.loadFailed, this, &BackFillAdsManager::OnLoadFailed, add);
    ads::Wire(sdk.opened, this, &BackFillAdsManager::OnOpened, add);
    ads::Wire(sdk.impression, this, &BackFillAdsManager::OnImpression, add);
    ads::Wire(sdk.paid, this, &BackFillAdsManager::OnPaid, add);
    ads::Wire(sdk.rewardEarned, this, &BackFillAdsManager::OnRewardEarned, add);
    ads::Wire(sdk.closed, this, &BackFillAdsManager::OnClosed, add);
    ads::Wire(sdk.failedToShow, this, &BackFillAdsManager::OnFailedToShow, add);
}

// The work receives the component as a parameter instead of capturing `this`, so it can reach the
// component only after the liveness test. Handlers capture their arguments by value, since the
// network's references need not outlive its call.
void BackFillAdsManager::OnMain(std::function<void(BackFillAdsManager&)> work) {
    // The Ref is made here, while the network's thread is inside our handler and we are alive;
    // it is tested on the main thread, where the component may have died meanwhile.
    platform::MainThreadDispatcher::Post([self = engine::Ref<BackFillAdsManager>(this), work = std::move(work)] {
        if (self) work(*self);
    });
}

void BackFillAdsManager::Update() {
    // Only a small banner that has made its impression ages. ShowBannerSmall zeroes the age and
    // clears the flag, so after a renewal counting rests until the next impression; with an
    // interval of 10, the next request follows about 10 scaled seconds after that.
    if (!isShowingBannerSmall) return;
    bannerSmallAge_ += engine::Time::deltaTime();
    if (bannerSmallAge_ >= intervalRefreshBanner) ShowBannerSmall();
}

// The network's answers: each is only handed on.

void BackFillAdsManager::OnInitialized(const std::vector<platform::AdapterStatus>& adapters) {
    OnMain([adapters](BackFillAdsManager& self) { self.CallBack(adapters); });
}

void BackFillAdsManager::OnLoaded(const std::string& unit, platform::SecondAdFormat format) {
    // Only native ads leave an availability flag here. For the full-screen formats the
    // isAdsOpenAppAvail, isIntersBackFillAvail and isRewardBackFillAvail methods ask the network
    // at the moment of need.
    OnMain([unit, format](BackFillAdsManager& self) {
        if (format == platform::SecondAdFormat::Native && unit == self.nativeAdUnitId) {
            self.nativeAdsAvail_ = true;
            self.nativeLoading_ = false;
        } else if (unit == self.collapsibleBannerUnitId) {
            self.collapsibleFailed_ = false;
        }
    });
}

void BackFillAdsManager::OnLoadFailed(const std::string& unit, platform::SecondAdFormat format,
                                      const platform::SecondAdError& /*error*/) {
    OnMain([unit, format](BackFillAdsManager& self) { self.HandleLoadFailed(unit, format); });
}

void BackFillAdsManager::OnOpened(const std::string& /*unit*/, platform::SecondAdFormat format) {
    // Native ads and banners share the screen with the game, so they must not hold it. The test
    // reads only the argument and can therefore run on the network's thread.
    if (format == platform::SecondAdFormat::Native || format == platform::SecondAdFormat::Banner) return;
    // Each hold is released in OnClosed; a new full-screen format needs a case there too, or the
    // game stays frozen.
    OnMain([](BackFillAdsManager&) { ads::HoldGame(true); });
}

void BackFillAdsManager::OnImpression(const std::string& unit, platform::SecondAdFormat format) {
    OnMain([unit, format](BackFillAdsManager& self) {
        TrackingManager* tracking = TrackingManager::instance.get();
        if (format == platform::SecondAdFormat::Banner && unit == self.smallBannerUnitId) {
            // The impression, not the load, starts the ageing in Update, so a banner that never
            // appeared is not renewed by it.
            self.isShowingBannerSmall = true;
            if (tracking) tracking->AdBannerDisplay();
        } else if (format == platform::SecondAdFormat::Interstitial && tracking) {
            tracking->AttributionTrackEvent("af_inters_displayed");
            tracking->InterDisplay();
        } else if (format == platform::SecondAdFormat::Native) {
            engine::Log::Info("Native ad impression");
        }
    });
}

void BackFillAdsManager::OnPaid(const std::string& /*unit*/, platform::SecondAdFormat format,
                                const platform::AdValue& /*value*/) {
    OnMain([format](BackFillAdsManager& self) {
        if (format == platform::SecondAdFormat::Interstitial) {
            // Payment and closing can both end an interstitial, and whichever is handled first
            // takes the action. The exchange empties the field before the call, so the other finds
            // nothing, and the action may store a new one without having it wiped.
            if (engine::Action<> action = std::exchange(self.actInterBackFill, nullptr)) action();
        } else if (format == platform::SecondAdFormat::Rewarded) {
            // Pushes back the capping counter that AdsManager::ShowInter tests, so an interstitial
            // does not follow soon after a watched video.
            AdsManager::timeDelayShowInter = AdsManager::CappingAfterVideo();
        }
    });
}

void BackFillAdsManager::OnRewardEarned(const std::string& /*unit*/, const platform::SecondAdReward& /*reward*/) {
    // The reward is paid once: the action is taken out as it runs.
    OnMain([](BackFillAdsManager& self) {
        if (engine::Action<> reward = std::exchange(self.actVideoBackFill, nullptr)) reward();
    });
}

void BackFillAdsManager::OnClosed(const std::string& /*unit*/, platform::SecondAdFormat format) {
    OnMain([format](BackFillAdsManager& self) {
        switch (format) {
            case platform::SecondAdFormat::AppOpen:
                // The hold ends before the reload, and LoadAOA replaces the ad just shown with a
                // fresh one.
                ads::HoldGame(false);
                self.LoadAOA();
                break;
            case platform::SecondAdFormat::Interstitial:
                // Released before the continuation, so that the next screen starts with time and
                // sound running.
                ads::HoldGame(false);
                if (engine::Action<> action = std::exchange(self.actInterBackFill, nullptr)) action();
                self.LoadInterstitialAd();
                break;
            case platform::SecondAdFormat::Rewarded:
                // Closing pays nothing: the reward runs only from OnRewardEarned, so a video left
                // early gives none.
                ads::HoldGame(false);
                self.LoadRewardedAd();
                break;
            case platform::SecondAdFormat::Native:
            case platform::SecondAdFormat::Banner: break;
        }
    });
}

void BackFillAdsManager::OnFailedToShow(const std::string& /*unit*/, platform::SecondAdFormat format,
                                        const platform::SecondAdError& /*error*/) {
    OnMain([format](BackFillAdsManager& self) {
        switch (format) {
            case platform::SecondAdFormat::AppOpen: self.LoadAOA(); break;
            case platform::SecondAdFormat::Interstitial:
                // The screen that asked is waiting for this continuation, so it runs even though
                // no ad was seen.
                if (engine::Action<> action = std::exchange(self.actInterBackFill, nullptr)) action();
                // This format waits 5 scaled seconds before loading again, while the other two
                // full-screen formats reload at once.
                self.Invoke(engine::Action<>::Bind(&self, &BackFillAdsManager::LoadInterstitialAd), kInterRetrySeconds);
                break;
            case platform::SecondAdFormat::Rewarded:
                // Nothing was watched: the reward of this request is dropped, never paid.
                self.actVideoBackFill = nullptr;
                self.LoadRewardedAd();
                break;
            case platform::SecondAdFormat::Native:
            case platform::SecondAdFormat::Banner: break;
        }
    });
}

// On the main thread.

void BackFillAdsManager::CallBack(const std::vector<platform::AdapterStatus>& adapters) {
    for (const platform::AdapterStatus& adapter : adapters)
        engine::Log::Info(adapter.name + ":" + (adapter.ready ? "Ready" : "NotReady"));
    RequestNativeAd();
    LoadAOA();
    LoadInterstitialAd();
    isInited = true;
}

// Decides what follows a failed load. Native ads have a reload loop of their own, the three
// full-screen formats share ReloadAds, and a failed collapsible banner is replaced by mediation
// ads instead of being asked for again.
void BackFillAdsManager::HandleLoadFailed(const std::string& unit, platform::SecondAdFormat format) {
    switch (format) {
        case platform::SecondAdFormat::Native:
            nativeLoading_ = false;
            ReloadNativeAds().Forget();
            break;
        case platform::SecondAdFormat::Banner:
            // A failed small banner ends here, with neither a reload nor a substitute.
            if (unit != collapsibleBannerUnitId) break;
            collapsibleFailed_ = true;
            // The placement is the one LoadBannerCollap stored with the latest request, because
            // the network's answer names only the unit.
            AdsManager::ShowMrec(collapsiblePos_);
            if (MaxAdsManager* mediation = MaxAdsManager::instance.get()) mediation->ShowBanner(collapsiblePos_);
            break;
        case platform::SecondAdFormat::AppOpen:
        case platform::SecondAdFormat::Interstitial:
        case platform::SecondAdFormat::Rewarded: ReloadAds(format).Forget(); break;
    }
}

// The way back from ReloadAds to the loader of each format. Banners have none, because their
// failures are settled in HandleLoadFailed.
void BackFillAdsManager::LoadFormat(platform::SecondAdFormat format) {
    switch (format) {
        case platform::SecondAdFormat::AppOpen: LoadAOA(); break;
        case platform::SecondAdFormat::Interstitial: LoadInterstitialAd(); break;
        case platform::SecondAdFormat::Rewarded: LoadRewardedAd(); break;
        case platform::SecondAdFormat::Native: RequestNativeAd(); break;
        case platform::SecondAdFormat::Banner: break;
    }
}

// Builds five groups of five random digits joined by hyphens, 29 characters in all; the draws 4,
// 0, 7, 1, 9 give the group "40719".
std::string BackFillAdsManager::NewCollapsibleRequestId() {
    std::string id;
    for (int group = 0; group < 5; ++group) {
        if (group > 0) id += '-';
        // Adding the draw to '0' gives a digit only for 0 to 9, so this relies on Range leaving
        // out its upper bound.
        for (int digit = 0; digit < 5; ++digit) id += static_cast<char>('0' + engine::Random::Range(0, 10));
    }
    return id;
}

void BackFillAdsManager::ShowBannerCollaps(BannerPos pos) { LoadBannerCollap(pos); }

void BackFillAdsManager::LoadBannerCollap(BannerPos pos) {
    if (!isInited || !IsUsed(collapsibleBannerUnitId)) return;
    // If a small banner is showing, it gets a full interval again before Update replaces both
    // banners.
    bannerSmallAge_ = 0;
    // Kept for HandleLoadFailed, which shows the mediation ads at this placement if the load
    // fails.
    collapsiblePos_ = pos;
    platform::SecondAdRequest request;
    request.extras = {{"collapsible", "bottom"}, {"collapsible_request_id", NewCollapsibleRequestId()}};
    Sdk().Load(platform::SecondAdFormat::Banner, collapsibleBannerUnitId, request);
}

void BackFillAdsManager::ShowBannerSmall() {
    if (!isInited) return;
    bannerSmallAge_ = 0;
    // Both banners go before the new one is requested, so the small one never lies over a
    // collapsible one.
    DestroyBannerView();
    Sdk().Load(platform::SecondAdFormat::Banner, smallBannerUnitId, {});
}

// Clearing the flag also stops the renewal in Update, so this is the call that ends the small
// banner for good.
void BackFillAdsManager::DestroyBannerView() {
    Sdk().Destroy(collapsibleBannerUnitId);
    Sdk().Destroy(smallBannerUnitId);
    isShowingBannerSmall = false;
}

}  // namespace game
