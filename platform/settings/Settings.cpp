/*
 * Builds the settings from JSON text compiled into the library, patched with an optional file from
 * the data folder. Load merges the file over the default JSON first and only then converts the
 * result, so FromJson sees one complete document and applies the same checks to default and
 * overridden values. The helpers report faults by throwing, and Load turns those into a log line
 * and the plain defaults. Current keeps the first loaded result and returns references to it.
 */
#include "platform/settings/Settings.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/AtomicFile.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// A value of the right JSON type but outside what the setting allows.
struct OutOfRange : std::runtime_error {
    OutOfRange() : std::runtime_error("setting out of range") {}
};

// A missing key or a value that is not a string throws a Json::exception, which Load catches.
std::string Text(const Json& object, const char* key) { return object.at(key).get<std::string>(); }

double NonNegative(const Json& object, const char* key) {
    const double value = object.at(key).get<double>();
    if (!std::isfinite(value) || value < 0) throw OutOfRange();
    return value;
}

// Accepts 0 to 1 with both ends included; negative and non-finite values are already rejected by
// NonNegative.
double Share(const Json& object, const char* key) {
    const double value = NonNegative(object, key);
    if (value > 1) throw OutOfRange();
    return value;
}

Settings FromJson(const Json& root) {
    Settings s;
    const Json& ads = root.at("adMediation");
    // These lists fill the struct by position. Every member is a string, so an order that differs
    // from the declaration would still compile and put identifiers in the wrong fields.
    s.adMediation = {Text(ads, "sdkKey"),       Text(ads, "rewardedUnitId"), Text(ads, "interstitialUnitId"),
                     Text(ads, "bannerUnitId"), Text(ads, "appOpenUnitId"),  Text(ads, "mrecUnitId")};

    const Json& second = root.at("secondAdNetwork");
    s.secondAdNetwork = {Text(second, "appId"),
                         Text(second, "nativeUnitId"),
                         Text(second, "collapsibleBannerUnitId"),
                         Text(second, "smallBannerUnitId"),
                         Text(second, "appOpenUnitId"),
                         Text(second, "interstitialUnitId"),
                         Text(second, "rewardedUnitId")};

    s.analytics.apiKey = Text(root.at("analytics"), "apiKey");
    const Json& attribution = root.at("attribution");
    s.attribution = {Text(attribution, "devKey"), Text(attribution, "appId")};

    const Json& local = root.at("localAds");
    const Json& revenue = local.at("revenueUsd");
    s.localAds.initializeSeconds = NonNegative(local, "initializeSeconds");
    s.localAds.loadDelaySeconds = NonNegative(local, "loadDelaySeconds");
    s.localAds.fillRate = Share(local, "fillRate");
    s.localAds.showSeconds = NonNegative(local, "showSeconds");
    s.localAds.refreshSeconds = NonNegative(local, "refreshSeconds");
    s.localAds.seed = engine::JsonNumber<uint32_t>(local.at("seed"));
    s.localAds.bannerRevenue = NonNegative(revenue, "banner");
    s.localAds.mrecRevenue = NonNegative(revenue, "mrec");
    s.localAds.interstitialRevenue = NonNegative(revenue, "interstitial");
    s.localAds.rewardedRevenue = NonNegative(revenue, "rewarded");
    s.localAds.appOpenRevenue = NonNegative(revenue, "appOpen");

    const Json& billing = root.at("billing");
    s.billing.currency = Text(billing, "currency");
    s.billing.answerDelaySeconds = NonNegative(billing, "answerDelaySeconds");
    const Json& products = billing.at("products");
    if (!products.is_object()) throw OutOfRange();
    // Each product needs both a price and its text; one bad entry makes the whole conversion
    // throw.
    for (const auto& [id, entry] : products.items()) s.billing.products[id] = {NonNegative(entry, "price"), Text(entry, "priceText")};

    if (!TryParse(Text(root.at("network"), "reachability"), s.network.reachability)) throw OutOfRange();
    return s;
}

void LogIgnored(std::string_view why) {
    // Only the kind of fault: the file holds keys that must not reach the log.
    engine::Log::Warning("settings.json in the data folder " + std::string(why) + "; using the default settings");
}

std::optional<Settings> current;
engine::StaticReset<std::optional<Settings>> currentReset{current};

}  // namespace

// Nothing here catches, so the built-in text has to satisfy every check in FromJson. Load also
// relies on this when it falls back.
Settings Settings::Defaults() { return FromJson(Json::parse(detail::kDefaultSettingsJson)); }

Settings Settings::Load(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / "settings.json";
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return Defaults();

    const std::optional<std::string> bytes = engine::ReadFileBytes(path);
    if (!bytes) {
        LogIgnored("cannot be read");
        return Defaults();
    }
    std::string why;
    const std::optional<Json> overlay = engine::ParseJsonInput(*bytes, &why);
    if (!overlay) {
        LogIgnored(why);
        return Defaults();
    }
    if (!overlay->is_object()) {
        LogIgnored("is not a JSON object");
        return Defaults();
    }
    Json merged = Json::parse(detail::kDefaultSettingsJson);
    // A merge patch changes only the keys it names: {"localAds":{"fillRate":0.5}} leaves the other
    // ad settings alone. A null removes a key, so it can take a product off sale, but on a
    // required key it makes the conversion fail.
    merged.merge_patch(*overlay);
    // The file is taken whole or not at all: a fillRate of 1.5 also discards its valid overrides,
    // since FromJson throws before returning anything.
    try {
        return FromJson(merged);
    } catch (const Json::exception&) {
        LogIgnored("has a missing value or a value of the wrong type");
    } catch (const OutOfRange&) {
        LogIgnored("has a value out of range");
    } catch (const engine::JsonInputError&) {
        LogIgnored("has a value out of range");
    }
    return Defaults();
}

// The file is read on the first call only; later edits go unnoticed while the cached value
// remains. Without a cached value or a running App there is no data folder to read, so the call
// throws.
const Settings& Settings::Current() {
    if (!current) {
        if (!engine::App::TryCurrent()) throw std::logic_error("settings need a running App");
        current = Load(engine::Application::persistentDataPath());
    }
    return *current;
}

}  // namespace platform
