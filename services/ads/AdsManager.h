#pragma once
// The ad facade. Its interface and state are class-wide; the component, on a kept object of the
// first scene, keeps the interstitial capping counter running, removes the banner and medium
// rectangle when ads are bought away, and installs the core's AdFacade. It decides whether and
// through which network an ad shows (remove-ads state, test mode, remote values, the ad-network
// table) and hands the showing to the mediation adapter MaxAdsManager.
//
// Network numbers of the table: 0 no ad, 1 no ad through it here (rewarded requests only open a
// quiet window), 2 the mediation adapter; for app-open ads 3 answers "shown" without an ad. Any
// other number is treated as 0, so the screen's continuation always runs.

#include <any>
#include <cstdint>
#include <vector>

#include "core/facades/AdFacade.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"
#include "services/ads/AdsConfig.h"

namespace game {

class AdsManager : public engine::Behaviour {
public:
    /// Scaled seconds since the last interstitial closed or paid; grows every frame and stands
    /// still at time scale 0. Set to interCappingTime - inter_capping_aftervideo by rewarded videos.
    static inline float timeDelayShowInter = 0;
    /// Seconds: the remote inter_capping, read at each interstitial request that may show one.
    static inline int32_t interCappingTime = 0;
    /// A quiet window for app-open ads is open.
    static inline bool isDelayAOA = false;
    /// Height of the loaded banner in density-independent points; -1 until one has loaded.
    static inline float bannerSize = -1;
    /// The latest interstitial request that passed the test-mode and remove-ads tests.
    static inline AdsConfig s_adsconfigInter;
    /// The latest rewarded request made outside the tester mode.
    static inline AdsConfig s_adsconfigVideo;

    /// Real-time lengths of the quiet windows, in milliseconds.
    static constexpr int32_t kDelayAOAMs = 15000;
    static constexpr int32_t kInterCloseMs = 15000;
    static constexpr int32_t kRewardShowMs = 2000;
    static constexpr int32_t kRewardCloseMs = 5000;

    /// Ads bought away, or any build whose cheatMode is not Final.
    [[nodiscard]] static bool isRemoveAds();

    // Banners and the medium rectangle; each returns at once, ad failures are not reported.
    /// Hides the banner; then, unless ads are removed, at a placement whose banner network is 2
    /// shows or hides the placement's medium rectangle and shows the banner.
    static void ShowBanner(BannerPos pos);
    /// Shows the medium rectangle at a placement the table lists for it, else hides it.
    static void ShowMrec(BannerPos pos);
    static void HidenMrec();
    /// Hides the banner (it is kept for the next ShowBanner).
    static void DestroyBanner();

    // Full-screen ads.
    /// The adapter has a rewarded video ready.
    [[nodiscard]] static bool isRewardAvail();
    /// A capped interstitial; `callback` runs once afterwards, or at once when none is shown.
    static void ShowInter(RewardPos pos, engine::Action<> callback);
    /// A rewarded video; `callback` (the reward) runs once after a rewarded view has closed.
    /// When no video is ready the player is told so and the callback never runs.
    static void ShowVideo(RewardPos pos, engine::Action<> callback);
    /// An app-open ad when one is allowed now; whether one was shown.
    static bool ShowAOA(AOAPos pos);
    /// What a rewarded video sets the capping counter to: interCappingTime minus the remote
    /// inter_capping_aftervideo (120 s by default), so the next interstitial waits that much longer.
    [[nodiscard]] static float CappingAfterVideo();

    /// Keeps the screen on, listens for purchases and installs the core's view of the facade.
    void Awake() override;
    /// Advances the capping counter by the scaled frame time.
    void Update() override;

private:
    // The class-wide operations above, as the core reaches them.
    class CoreFacade final : public AdFacade {
    public:
        void ShowBanner(BannerPos pos) override;
        [[nodiscard]] float bannerSize() const override;
    };

    static void Evt_BuyIAP(const std::vector<std::any>& args);
    static void ShowInterWithConfig(RewardPos pos, engine::Action<> callback);
    /// Sets isDelayAOA, and clears it `milliseconds` of real time later.
    static engine::Task<> OpenQuietWindow(int32_t milliseconds);

    CoreFacade coreFacade_;

    static inline engine::StaticReset timeDelayShowInterReset{timeDelayShowInter};
    static inline engine::StaticReset interCappingTimeReset{interCappingTime};
    static inline engine::StaticReset isDelayAOAReset{isDelayAOA};
    static inline engine::StaticReset bannerSizeReset{bannerSize};
    static inline engine::StaticReset adsconfigInterReset{s_adsconfigInter};
    static inline engine::StaticReset adsconfigVideoReset{s_adsconfigVideo};
};

}  // namespace game
