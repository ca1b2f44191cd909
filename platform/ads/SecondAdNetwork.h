#pragma once
// The second ad network's SDK, for back-fill: native ads, adaptive banners, app-open,
// interstitial and rewarded ads, each fetched by ad unit.
//
// Threads: every event below may arrive off the main thread, and the local network always
// delivers them on a thread of its own. Handlers must touch no game or engine state there and
// pass their work on through MainThreadDispatcher::Post. The operations are main-thread only.
//
// Order of a full-screen ad: opened, impression, paid, then when it is closed rewardEarned
// (rewarded ads watched to the end) and closed; an ad that cannot show answers failedToShow.
// A banner shows itself once loaded and then reports impression and paid.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace platform {

enum class SecondAdFormat : uint8_t { Native, Banner, AppOpen, Interstitial, Rewarded };

/// "Native", "Banner", "AppOpen", "Interstitial", "Rewarded".
[[nodiscard]] const char* ToString(SecondAdFormat format);

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

struct SecondAdError {
    int32_t code = 0;
    std::string message;
};

enum class AdValuePrecision : uint8_t { Unknown, Estimated, PublisherProvided, Precise };

struct AdValue {
    /// Millionths of a unit of `currencyCode`.
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
    AdValuePrecision precision = AdValuePrecision::Unknown;
};

struct SecondAdReward {
    std::string type;
    double amount = 0;
};

/// Extras of a request ("collapsible" = "bottom", ...), in order.
struct SecondAdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
};

struct NativeAdContent {
    std::string headline;
    std::string body;
    /// RGBA, 8 bits per channel, rows from the top; empty when the ad has no icon.
    int32_t iconWidth = 0;
    int32_t iconHeight = 0;
    std::vector<uint8_t> iconPixels;
};

class SecondAdNetwork {
public:
    virtual ~SecondAdNetwork() = default;

    /// Raises `initialized` with the state of each mediation adapter.
    virtual void Initialize() = 0;
    /// Fetches an ad for the unit; for Banner this makes an adaptive, full-width banner at the
    /// bottom of the screen in place of the unit's earlier one.
    virtual void Load(SecondAdFormat format, const std::string& adUnitId, const SecondAdRequest& request) = 0;
    /// A loaded full-screen ad is ready to show.
    [[nodiscard]] virtual bool CanShow(const std::string& adUnitId) const = 0;
    /// Shows a loaded full-screen ad.
    virtual void Show(const std::string& adUnitId) = 0;
    /// Drops the unit's ad or banner; nothing more is reported for it.
    virtual void Destroy(const std::string& adUnitId) = 0;
    /// The content of a loaded native ad.
    [[nodiscard]] virtual std::optional<NativeAdContent> GetNativeAd(const std::string& adUnitId) const = 0;

    engine::MulticastAction<const std::vector<AdapterStatus>&> initialized;
    engine::MulticastAction<const std::string&, SecondAdFormat> loaded;
    engine::MulticastAction<const std::string&, SecondAdFormat, const SecondAdError&> loadFailed;
    engine::MulticastAction<const std::string&, SecondAdFormat> opened;
    engine::MulticastAction<const std::string&, SecondAdFormat> impression;
    engine::MulticastAction<const std::string&, SecondAdFormat, const AdValue&> paid;
    engine::MulticastAction<const std::string&, SecondAdFormat> clicked;
    engine::MulticastAction<const std::string&, const SecondAdReward&> rewardEarned;
    engine::MulticastAction<const std::string&, SecondAdFormat> closed;
    engine::MulticastAction<const std::string&, SecondAdFormat, const SecondAdError&> failedToShow;
};

}  // namespace platform
