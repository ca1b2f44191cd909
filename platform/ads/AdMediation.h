#pragma once
// The ad-mediation SDK: banner, medium rectangle, interstitial, rewarded and app-open units.
//
// Threads: the SDK receives its network's answers off the main thread. With its default setting
// (SetInvokeEventsOnMainThread(true)) it hands every event below to the main thread itself; with
// false, every event (initialized included) may arrive on the SDK's own thread, and handlers
// must pass their work on through MainThreadDispatcher::Post.
//
// Order of a full-screen view: displayed, revenuePaid, then, when it is closed, receivedReward
// (rewarded units only, for a view watched to the end) and hidden. A view that cannot show
// answers displayFailed alone. An ad view (banner, medium rectangle) answers loaded or
// loadFailed for each ad it fetches and revenuePaid for each ad that was on screen.

#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace platform {

enum class AdFormat : uint8_t { Banner, MRec, Interstitial, Rewarded, AppOpen };

/// The SDK's label of the format: "BANNER", "MREC", "INTER", "REWARDED", "APPOPEN".
[[nodiscard]] const char* ToString(AdFormat format);

enum class AdErrorCode : uint8_t { Unspecified, NotInitialized, InvalidUnit, NoFill, NotReady, AlreadyShowing };

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

/// One ad as the SDK describes it to the callbacks; a revenue record when it has been paid.
struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Banner;
    std::string networkName;
    /// The name given to ShowAd; empty for loads and ad views.
    std::string placement;
    /// What the impression paid, in `currency`.
    double revenue = 0;
    std::string currency = "USD";
    /// "exact", "estimated", "publisher_defined" or "undefined".
    std::string revenuePrecision;
};

struct AdReward {
    std::string label;
    int32_t amount = 0;
};

/// The events of one format; the comment on each says which formats raise it.
struct AdEvents {
    /// Every format.
    engine::MulticastAction<const AdInfo&> loaded;
    /// Every format: (ad unit identifier, error).
    engine::MulticastAction<const std::string&, const AdError&> loadFailed;
    /// Full-screen formats.
    engine::MulticastAction<const AdInfo&> displayed;
    /// Full-screen formats.
    engine::MulticastAction<const AdError&, const AdInfo&> displayFailed;
    /// Every format.
    engine::MulticastAction<const AdInfo&> clicked;
    /// Every format.
    engine::MulticastAction<const AdInfo&> revenuePaid;
    /// Full-screen formats.
    engine::MulticastAction<const AdInfo&> hidden;
    /// Rewarded units.
    engine::MulticastAction<const AdReward&, const AdInfo&> receivedReward;
};

enum class AdViewPosition : uint8_t { TopCenter, BottomCenter };

class AdMediation {
public:
    /// Width and height of a medium rectangle, in density-independent points.
    static constexpr float kMRecWidth = 300;
    static constexpr float kMRecHeight = 250;

    virtual ~AdMediation() = default;

    /// Set before Initialize.
    virtual void SetUserId(const std::string& userId) = 0;
    /// Raises `initialized` once the SDK is up.
    virtual void Initialize(const std::string& sdkKey) = 0;
    [[nodiscard]] virtual bool isInitialized() const = 0;
    /// See the top of this file; true by default.
    virtual void SetInvokeEventsOnMainThread(bool onMainThread) = 0;

    // Full-screen units (Interstitial, Rewarded, AppOpen); another format throws std::invalid_argument.
    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    // Ad views. A view starts fetching when it is created and stays hidden until shown.
    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    /// x, y: density-independent points from the top left of the screen.
    virtual void CreateMRec(const std::string& adUnitId, float x, float y) = 0;
    virtual void StartAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopAutoRefresh(const std::string& adUnitId) = 0;
    virtual void ShowAdView(const std::string& adUnitId) = 0;
    virtual void HideAdView(const std::string& adUnitId) = 0;
    virtual void DestroyAdView(const std::string& adUnitId) = 0;
    /// Density-independent points from the top left; all zero for a view that does not exist.
    [[nodiscard]] virtual engine::Rect GetAdViewLayout(const std::string& adUnitId) const = 0;

    /// Pixels per density-independent point.
    [[nodiscard]] virtual float ScreenDensity() const = 0;
    [[nodiscard]] virtual bool IsTablet() const = 0;

    engine::MulticastAction<> initialized;
    AdEvents bannerEvents;
    AdEvents mrecEvents;
    AdEvents interstitialEvents;
    AdEvents rewardedEvents;
    AdEvents appOpenEvents;

    [[nodiscard]] AdEvents& EventsOf(AdFormat format);
};

}  // namespace platform
