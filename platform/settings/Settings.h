#pragma once
// SDK keys, ad-unit identifiers and the tuning of the local stand-ins: the defaults built from
// content/settings.default.json, overlaid key by key with settings.json of the data folder. An
// unreadable or malformed settings.json is one log line and the defaults. Keys and identifiers
// are never logged.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/net/Reachability.h"

namespace platform {

struct AdMediationSettings {
    std::string sdkKey;
    std::string rewardedUnitId;
    std::string interstitialUnitId;
    std::string bannerUnitId;
    std::string appOpenUnitId;
    std::string mrecUnitId;
};

struct SecondAdNetworkSettings {
    std::string appId;
    std::string nativeUnitId;
    std::string collapsibleBannerUnitId;
    std::string smallBannerUnitId;
    std::string appOpenUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
};

struct AnalyticsSettings {
    std::string apiKey;
};

struct AttributionSettings {
    std::string devKey;
    std::string appId;
};

/// How the local ad networks behave; every time is in unscaled seconds.
struct LocalAdSettings {
    double initializeSeconds = 0;
    double loadDelaySeconds = 0;
    /// Share of loads that fill, in [0, 1].
    double fillRate = 1;
    /// How long a full-screen ad stays up.
    double showSeconds = 0;
    /// Seconds between two ads of a refreshing banner or medium rectangle.
    double refreshSeconds = 0;
    uint32_t seed = 0;
    /// US dollars paid per impression, by format.
    double bannerRevenue = 0;
    double mrecRevenue = 0;
    double interstitialRevenue = 0;
    double rewardedRevenue = 0;
    double appOpenRevenue = 0;
};

struct StorePrice {
    /// In the store's currency.
    double price = 0;
    std::string priceText;
};

struct BillingSettings {
    /// ISO 4217 code of the local store's prices.
    std::string currency;
    /// Unscaled seconds the local store takes to answer.
    double answerDelaySeconds = 0;
    /// Product identifier to price; a product without one is not sold.
    std::map<std::string, StorePrice, std::less<>> products;
};

struct NetworkSettings {
    NetworkReachability reachability = NetworkReachability::NotReachable;
};

struct Settings {
    AdMediationSettings adMediation;
    SecondAdNetworkSettings secondAdNetwork;
    AnalyticsSettings analytics;
    AttributionSettings attribution;
    LocalAdSettings localAds;
    BillingSettings billing;
    NetworkSettings network;

    /// Main thread: the settings of the running App's data folder, read once per App.
    [[nodiscard]] static const Settings& Current();
    /// The defaults overlaid with `dataFolder`/settings.json when that file exists.
    [[nodiscard]] static Settings Load(const std::filesystem::path& dataFolder);
    [[nodiscard]] static Settings Defaults();
};

namespace detail {
/// The text of content/settings.default.json, built into the library.
extern const std::string_view kDefaultSettingsJson;
}  // namespace detail

}  // namespace platform
