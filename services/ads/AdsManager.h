#pragma once
// The ad facade, as far as the game core needs it: banners with their medium rectangle, the
// remove-ads state and the banner's height. Its interface and state are class-wide; the
// component, on a kept object of the first scene, brings the ad-mediation SDK up, makes the
// banner and medium-rectangle units and installs the core's AdFacade. Placeholder of the ads
// subsystem, which replaces it in place.

#include "core/facades/AdFacade.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "platform/ads/AdMediation.h"

namespace game {

class AdsManager : public engine::Behaviour {
public:
    /// Height of the loaded banner in density-independent points as the SDK lays it out; -1
    /// until a banner has loaded.
    static inline float bannerSize = -1;
    static inline engine::StaticReset bannerSizeReset{bannerSize};

    /// Hides the banner; then, unless ads are removed, at a placement whose banner network is 2
    /// shows or hides the placement's medium rectangle and shows the banner. Returns at once;
    /// ad failures are not reported.
    static void ShowBanner(BannerPos pos);
    /// Ads removed, or any build whose cheatMode is not Final.
    [[nodiscard]] static bool isRemoveAds();

    /// Installs the core's view of the facade.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The class-wide operations above, as the core reaches them.
    class CoreFacade final : public AdFacade {
    public:
        void ShowBanner(BannerPos pos) override;
        [[nodiscard]] float bannerSize() const override;
    };


    static void ShowMrec(BannerPos pos);
    void OnMediationInitialized();
    void OnBannerLoaded(const platform::AdInfo& info);

    bool unitsMade_ = false;
    CoreFacade coreFacade_;
};

}  // namespace game
