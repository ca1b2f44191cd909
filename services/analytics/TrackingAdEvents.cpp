// What the ad and purchase services report: full-screen requests and completions, paid
// impressions, attribution events and purchases.

#include <charconv>
#include <utility>

#include "core/data/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "platform/core/Services.h"
#include "services/analytics/TrackingManager.h"

namespace game {

namespace {

using platform::AnalyticsParameter;

// The attribution service's code for the mediation SDK that serves the game's ads.
constexpr const char* kMediationNetworkCode = "applovin_max_sdk";
/// The share of a price the store pays out, as attribution counts revenue.
constexpr float kRevenueShare = 0.7f;

/// The shortest text that reads back as the same number ("4.193").
template <typename T>
std::string NumberText(T value) {
    // to_chars ignores the locale, so the decimal sign is a point. The value keeps its own type:
    // 0.7f gives "0.7", while the same number widened to double would give "0.699999988079071".
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string is built from the range up to `end`. A
    // failed conversion yields "0", which keeps the field a number.
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

std::string AdFormatText(const platform::AdInfo& info) { return platform::ToString(info.format); }

int32_t CompletedLevels() {
    // The pointer is tested before the data, so a call made before the game data is ready reports
    // 0 completed levels.
    return GameData::ins && GameData::ins->isDataAvail() ? GameData::GetTotalLevelCampaignCompleted() : 0;
}

}  // namespace

void TrackingManager::LogAdRequest(std::string_view event, RewardPos placement, int32_t chapter, int32_t level) {
    const std::string name(ToString(placement));
    // Written before the gate, so the request shows in the local log even where analytics is off.
    engine::Log::Info(name + " : " + std::to_string(level));
    if (!isCanFire()) return;
    // Chapter and level go out as text, so level 12 is sent as "12".
    LogEvent(event, {{"placement", name}, {"chapter", std::to_string(chapter)}, {"level", std::to_string(level)}});
}

void TrackingManager::AdRewardLogicgame(RewardPos placement, int32_t chapter, int32_t level) {
    // Sends the event only. The stored total of rewarded views is raised by AdsRewardComplete.
    LogAdRequest("ad_reward_logicgame", placement, chapter, level);
}

void TrackingManager::AdInterLogicgame(RewardPos placement, int32_t chapter, int32_t level) {
    LogAdRequest("ad_inter_logicgame", placement, chapter, level);
}

// MaxAdsManager calls this from its paid callback, so the total raised here counts paid views,
// whether or not the player's action has run yet.
void TrackingManager::AdsRewardComplete(RewardPos placement, int32_t chapter, int32_t level) {
    LogAdRequest("ads_reward_complete", placement, chapter, level);
    UpdateRVTotal();
}

void TrackingManager::AdsInterComplete(RewardPos placement, int32_t chapter, int32_t level) {
    LogAdRequest("ads_inter_complete", placement, chapter, level);
    // Raises the stored interstitial total, sends it as a user property and saves the record; it
    // tests the gate again for itself.
    UpdateInterTotal();
}

void TrackingManager::AdBannerDisplay() {
    // LogEvent has no gate of its own, so each method that calls it must ask isCanFire first.
    if (isCanFire()) LogEvent("ad_banner_display");
}

void TrackingManager::AdMrecDisplay() {
    if (isCanFire()) LogEvent("ad_mrec_display");
}

void TrackingManager::InterDisplay() {
    if (isCanFire()) LogEvent("ad_inter_display");
}

// The revenue is passed as a number here, while AttributionRevenue sends the same set of fields to
// the attribution service with the revenue as text.
void TrackingManager::RevenueTesk(const platform::AdInfo& info) {
    if (!isCanFire()) return;
    LogEvent("ad_impression_tesk", {{"ad_platform", std::string("applovin")},
                                    {"ad_source", info.networkName},
                                    {"ad_unit_name", info.adUnitIdentifier},
                                    {"currency", std::string("USD")},
                                    {"value", info.revenue},
                                    {"placement", info.placement},
                                    {"ad_format", AdFormatText(info)}});
}

void TrackingManager::RevenueDefault(const platform::AdInfo& info) {
    if (!isCanFire()) return;
    // Differs from ad_impression_tesk in carrying a level in place of the placement. That level is
    // the number of campaign levels completed, not the one being played, and it is sent as a
    // 64-bit integer.
    LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                               {"ad_source", info.networkName},
                               {"ad_unit_name", info.adUnitIdentifier},
                               {"ad_format", AdFormatText(info)},
                               {"value", info.revenue},
                               {"currency", std::string("USD")},
                               {"level", int64_t{CompletedLevels()}}});
}

// The gate for attribution events sits here, so callers such as AttributionTrackEvent need no test
// of their own. Values are pairs of text, so numbers have to be converted before the call.
void TrackingManager::SendAttribution(std::string_view name, std::vector<std::pair<std::string, std::string>> values) {
    if (isCanFire()) platform::Services::attribution().SendEvent(name, values);
}

// Adds a quantity of 1, so an event without other data still counts as one.
void TrackingManager::AttributionTrackEvent(std::string_view eventName) { SendAttribution(eventName, {{"af_quantity", "1"}}); }

// Of the ad units' paid handlers, only the rewarded one calls this. The others report revenue to
// attribution through AttributionRevenueAdsMax alone.
void TrackingManager::AttributionRevenue(const platform::AdInfo& info) {
    SendAttribution("ad_impression_tesk", {{"ad_platform", "applovin"},
                                           {"ad_source", info.networkName},
                                           {"ad_unit_name", info.adUnitIdentifier},
                                           {"currency", "USD"},
                                           {"value", NumberText(info.revenue)},
                                           {"placement", info.placement},
                                           {"ad_format", AdFormatText(info)}});
}

void TrackingManager::AttributionRevenueAdsMax(const platform::AdInfo& info) {
    // LogAdRevenue is called directly and not through SendAttribution, so the gate has to be
    // tested here.
    if (!isCanFire()) return;
    platform::AdRevenueRecord record{"Max", kMediationNetworkCode, "USD", info.revenue,
                                     {{"country", "US"},
                                      {"ad_unit", info.adUnitIdentifier},
                                      {"ad_type", AdFormatText(info)},
                                      {"placement", info.placement},
                                      {"af_quantity", "1"}}};
    platform::Services::attribution().LogAdRevenue(record);
}

// The revenue sent is the price after the store's share: a cost of 10 is reported as 7, in the
// currency passed in. The stored purchase count is left alone; TrackingAnalyticsIAP raises it.
void TrackingManager::TrackAttributionPurchase(std::string_view sku, float cost, std::string_view currency) {
    SendAttribution("af_purchase", {{"af_content_id", std::string(sku)},
                                    {"af_currency", std::string(currency)},
                                    {"af_quantity", "1"},
                                    {"af_revenue", NumberText(kRevenueShare * cost)}});
}

void TrackingManager::TrackingAnalyticsIAP(std::string_view sku, float /*cost*/, std::string_view /*currency*/) {
    // Also protects the record: userPeoperties is loaded in the same step that sets initAnalytics,
    // so past this gate it can be read without a null test.
    if (!isCanFire()) return;
    const std::string pack(sku);
    const std::string completed = std::to_string(CompletedLevels());
    // Seconds of play counted by CounterTime. They are kept in the saved record, so the figure
    // runs across sessions.
    const int64_t duration = userPeoperties->timePlay;
    // Tested before UpdateIAPTotal raises the count, otherwise no purchase would look like the
    // first. A first purchase sends both events, later ones only the confirmation.
    if (userPeoperties->iapTotal == 0)
        LogEvent("iap_firstpurchased",
                 {{"duration", duration}, {"pack_ID", pack}, {"chapter", std::string("1")}, {"level", completed}});
    LogEvent("iapPurchased_confirmed", {{"pack_ID", pack},
                                        {"location", engine::SceneManager::GetActiveScene().name()},
                                        {"duration", duration},
                                        {"chapter", std::string("1")},
                                        {"level", completed}});
    // Comes last and saves the record, so the next purchase finds a total above 0.
    UpdateIAPTotal();
}

}  // namespace game
