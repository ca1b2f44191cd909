/*
 * Checks, one report method at a time, which event it sends, to which service, and with which
 * parameters in which order. A single table of cases feeds two tests: one with analytics running,
 * which expects exactly the listed events, and one with the dependency check unanswered, which
 * expects silence. Events are turned into plain name and value pairs so that a whole list can be
 * compared and printed at once. Ad revenue records go through a separate list in the attribution
 * fake and have their own test at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/levelmap/LevelManager.h"
#include "services/analytics/TrackingManager.h"
#include "tests/services/ServicesWorld.h"

namespace game {
namespace {

using testing::Parameters;
using testing::ServicesOptions;
using testing::ServicesWorld;

// One form for both services, so that analytics and attribution events can share the table and the
// comparison.
struct Sent {
    std::string name;
    Parameters parameters;
    // Needed for comparing vectors of Sent. The parameters are compared in sequence, so a changed
    // order fails as well as a changed value.
    friend bool operator==(const Sent&, const Sent&) = default;
};

// GoogleTest finds this through the argument's namespace and prints readable events on a mismatch
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Sent& sent) {
    out << sent.name << "{";
    for (const auto& [name, value] : sent.parameters) out << name << "=" << value << ",";
    return out << "}";
}

// An empty list is an expectation too: a case with no attribution entries fails if the report also
// reaches attribution.
struct EventCase {
    const char* name;
    std::function<void(TrackingManager&)> report;
    std::vector<Sent> analytics;
    std::vector<Sent> attribution;
};

// The same impression serves several cases, so differences between their expected values come from
// the reports, such as "applovin" in one event and "AppLovin" in another.
platform::AdInfo RewardedImpression() {
    return {"rv-unit", platform::AdFormat::Rewarded, "LocalNetwork", "SaveMe", 0.024};
}

// The leading parameters of the level events. They hold because the test sets chapter 1 and level
// 3 before it reports.
const Parameters kLevel3{{"chapter", "1"}, {"level", "3"}, {"chapter_level", "1_3"}};

// The first list is taken by value, so kLevel3 itself stays unchanged, and the additions go at the
// end, where the events carry them.
Parameters With(Parameters first, const Parameters& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Expected texts must match the flattened form exactly. The duration 95 is sent twice and reads
// "95" and "#95", and the revenue 0.024 reads "#0.024000" in analytics but "0.024" in attribution.
// Ad reports take the level from their arguments, such as 5 or 6, and not from the current level
// 3.
const std::vector<EventCase>& Cases() {
    // Built once and kept for the whole run, so the returned reference stays valid. In the
    // purchase case a price of 2.0 is reported as 1.4, which is 0.7 of it, and in the first
    // completion case Gold is passed in but left out of the event.
    static const std::vector<EventCase> cases{
        {"LevelStart", [](TrackingManager& t) { t.LevelStart(2); }, {{"level_start", With(kLevel3, {{"retry", "2"}})}}, {}},
        {"LevelCompleteWithBoosters",
         [](TrackingManager& t) { t.LevelComplete(1, 95, {{CurrencyType::Gold, 2}, {CurrencyType::BoosterHint, 1}}); },
         {{"level_complete",
           With(kLevel3, {{"retry", "1"}, {"duration", "95"}, {"duration_level", "#95"}, {"BoosterHint", "1"}})}},
         {}},
        {"LevelCompleteWithoutBoosters", [](TrackingManager& t) { t.LevelComplete(0, 40, {}); },
         {{"level_complete", With(kLevel3, {{"retry", "0"}, {"duration", "40"}, {"duration_level", "#40"}})}},
         {}},
        {"LevelLose", [](TrackingManager& t) { t.LevelLose(1, 60); },
         {{"level_lose", With(kLevel3, {{"usedSaveMe", "1"}, {"duration", "60"}, {"duration_level", "#60"}, {"items_stuck", ""}})}},
         {}},
        {"StartTutorial", [](TrackingManager& t) { t.StartTutorial(); }, {{"start_tutorial", {}}}, {}},
        {"CompletedTutorial", [](TrackingManager& t) { t.CompletedTutorial(); }, {{"complete_tutorial", {}}}, {}},
        {"CurrencyEarn", [](TrackingManager& t) { t.CurrencyEarn(CurrencyType::Star, 3, "level_complete"); },
         {{"currency_earn",
           {{"currency_name", "Star"}, {"value", "#3"}, {"source", "level_complete"}, {"chapter", "1"}, {"level", "3"}}}},
         {}},
        {"CurrencySpend", [](TrackingManager& t) { t.CurrencySpend(CurrencyType::Gold, -300, "popup_quickbuy_gold"); },
         {{"currency_spend",
           {{"currency_name", "Gold"}, {"value", "#-300"}, {"source", "popup_quickbuy_gold"}, {"chapter", "1"}, {"level", "3"}}}},
         {}},
        {"AdRewardLogicgame", [](TrackingManager& t) { t.AdRewardLogicgame(RewardPos::SaveMe, 1, 5); },
         {{"ad_reward_logicgame", {{"placement", "SaveMe"}, {"chapter", "1"}, {"level", "5"}}}},
         {}},
        {"AdInterLogicgame", [](TrackingManager& t) { t.AdInterLogicgame(RewardPos::GiveUp, 1, 6); },
         {{"ad_inter_logicgame", {{"placement", "GiveUp"}, {"chapter", "1"}, {"level", "6"}}}},
         {}},
        {"AdsRewardComplete", [](TrackingManager& t) { t.AdsRewardComplete(RewardPos::ShopGold80, 1, 2); },
         {{"ads_reward_complete", {{"placement", "ShopGold80"}, {"chapter", "1"}, {"level", "2"}}}},
         {}},
        {"AdsInterComplete", [](TrackingManager& t) { t.AdsInterComplete(RewardPos::LevelCompleted, 1, 7); },
         {{"ads_inter_complete", {{"placement", "LevelCompleted"}, {"chapter", "1"}, {"level", "7"}}}},
         {}},
        {"AdBannerDisplay", [](TrackingManager& t) { t.AdBannerDisplay(); }, {{"ad_banner_display", {}}}, {}},
        {"AdMrecDisplay", [](TrackingManager& t) { t.AdMrecDisplay(); }, {{"ad_mrec_display", {}}}, {}},
        {"InterDisplay", [](TrackingManager& t) { t.InterDisplay(); }, {{"ad_inter_display", {}}}, {}},
        {"RevenueTesk", [](TrackingManager& t) { t.RevenueTesk(RewardedImpression()); },
         {{"ad_impression_tesk",
           {{"ad_platform", "applovin"},
            {"ad_source", "LocalNetwork"},
            {"ad_unit_name", "rv-unit"},
            {"currency", "USD"},
            {"value", "#0.024000"},
            {"placement", "SaveMe"},
            {"ad_format", "REWARDED"}}}},
         {}},
        {"RevenueDefault", [](TrackingManager& t) { t.RevenueDefault(RewardedImpression()); },
         {{"ad_impression",
           {{"ad_platform", "AppLovin"},
            {"ad_source", "LocalNetwork"},
            {"ad_unit_name", "rv-unit"},
            {"ad_format", "REWARDED"},
            {"value", "#0.024000"},
            {"currency", "USD"},
            {"level", "#0"}}}},
         {}},
        {"AttributionTrackEvent", [](TrackingManager& t) { t.AttributionTrackEvent("af_inters_logicgame"); },
         {},
         {{"af_inters_logicgame", {{"af_quantity", "1"}}}}},
        {"AttributionRevenue", [](TrackingManager& t) { t.AttributionRevenue(RewardedImpression()); },
         {},
         {{"ad_impression_tesk",
           {{"ad_platform", "applovin"},
            {"ad_source", "LocalNetwork"},
            {"ad_unit_name", "rv-unit"},
            {"currency", "USD"},
            {"value", "0.024"},
            {"placement", "SaveMe"},
            {"ad_format", "REWARDED"}}}}},
        {"TrackAttributionPurchase", [](TrackingManager& t) { t.TrackAttributionPurchase("goldpack1", 2.0f, "EUR"); },
         {},
         {{"af_purchase", {{"af_content_id", "goldpack1"}, {"af_currency", "EUR"}, {"af_quantity", "1"}, {"af_revenue", "1.4"}}}}},
    };
    return cases;
}

// Starts at an index so that events logged while the world was starting can be skipped. If nothing
// was added since, the result is empty.
std::vector<Sent> SentOf(const platform::testing::FakeAnalytics& analytics, size_t from) {
    std::vector<Sent> sent;
    for (size_t i = from; i < analytics.events.size(); ++i)
        sent.push_back({analytics.events[i].name, testing::Flatten(analytics.events[i].parameters)});
    return sent;
}

// Attribution values are copied in the order their container yields them, so that order is part of
// the comparison as well.
std::vector<Sent> SentOf(const platform::testing::FakeAttribution& attribution, size_t from) {
    std::vector<Sent> sent;
    for (size_t i = from; i < attribution.events.size(); ++i)
        sent.push_back({attribution.events[i].name, Parameters(attribution.events[i].values.begin(), attribution.events[i].values.end())});
    return sent;
}

// Ads and purchases are switched off, since the reports are called directly on the tracking
// manager and need neither.
ServicesOptions AnalyticsOnly() {
    ServicesOptions options;
    options.withAds = false;
    options.withPurchases = false;
    return options;
}

class TrackingEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(TrackingEvents, EachReportSendsItsEventWithItsParametersInOrder) {
    ServicesWorld game(AnalyticsOnly());
    LevelManager::chapterCurrent = 1;
    LevelManager::levelCurrent = 3;
    // Both counts are taken after start-up and before the report, so only what the report itself
    // sends is compared.
    const size_t analyticsBefore = game.analytics->events.size();
    const size_t attributionBefore = game.attribution->events.size();
    GetParam().report(*game.tracking);
    // Some reports, the level events among them, read their values and log a frame later. Without
    // this step their lists would still be empty.
    game.world.Step();
    EXPECT_EQ(SentOf(*game.analytics, analyticsBefore), GetParam().analytics);
    EXPECT_EQ(SentOf(*game.attribution, attributionBefore), GetParam().attribution);
}

TEST_P(TrackingEvents, NothingIsSentWhileAnalyticsMayNotFire) {
    ServicesOptions options = AnalyticsOnly();
    // Leaves the dependency check without an answer, so analytics never becomes ready in this
    // world.
    options.answerDependencies = false;
    ServicesWorld game(options);
    GetParam().report(*game.tracking);
    game.world.Step();
    // Looks at the whole list and not just the part after the report, so start-up must have been
    // silent too.
    EXPECT_TRUE(game.analytics->events.empty());
    EXPECT_TRUE(game.attribution->events.empty());
}

// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Reports, TrackingEvents, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrackingAdRevenue, APaidImpressionIsOneAdRevenueRecord) {
    ServicesWorld game(AnalyticsOnly());
    // No step follows, so the record has to be there as soon as the call returns.
    game.tracking->AttributionRevenueAdsMax(RewardedImpression());
    ASSERT_EQ(game.attribution->revenues.size(), 1u);
    const platform::AdRevenueRecord& record = game.attribution->revenues[0];
    EXPECT_EQ(record.monetizationNetwork, "Max");
    // Only its presence is checked; the exact text is left open.
    EXPECT_FALSE(record.mediationNetwork.empty());
    EXPECT_EQ(record.currency, "USD");
    EXPECT_DOUBLE_EQ(record.revenue, 0.024);
    EXPECT_EQ(record.extras, (platform::AttributionValues{{"country", "US"},
                                                          {"ad_unit", "rv-unit"},
                                                          {"ad_type", "REWARDED"},
                                                          {"placement", "SaveMe"},
                                                          {"af_quantity", "1"}}));
}

}  // namespace
}  // namespace game
