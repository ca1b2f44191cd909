/*
 * Checks the text file that the local analytics and attribution services write together, one JSON
 * object to a line. A test logs through the services and then reads the whole file back, so it
 * sees what reached the disk and not what the services hold in memory. The ordered JSON type keeps
 * keys as written, which makes the order of parameters checkable. The last tests cover the
 * dependency check, which answers on a later step and opens the session.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Stepping.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/analytics/LocalAttribution.h"
#include "platform/core/Services.h"

namespace platform::testing {
namespace {

using Json = nlohmann::ordered_json;

class LocalAnalyticsTest : public ::testing::Test {
protected:
    // Every line must parse on its own as one JSON object.
    std::vector<Json> Lines() {
        // Opened afresh on each call, so a test can read in the middle and again at the end. A
        // file that cannot be opened gives an empty list.
        std::ifstream in(world.dataFolder() / kAnalyticsFileName);
        std::vector<Json> lines;
        for (std::string line; std::getline(in, line);) {
            EXPECT_TRUE(Json::accept(line)) << line;
            // Parses with exceptions off: a bad line becomes a discarded value and is reported by
            // the checks around it, and the lines after it are still read.
            lines.push_back(Json::parse(line, nullptr, false));
            EXPECT_TRUE(lines.back().is_object()) << line;
        }
        return lines;
    }
    static std::vector<std::string> KeysOf(const Json& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.items()) keys.push_back(key);
        return keys;
    }

    engine::testing::World world;
};

TEST_F(LocalAnalyticsTest, EventsAreJsonLinesWithTheirParametersInOrder) {
    Analytics& analytics = Services::analytics();
    analytics.LogEvent("level_complete", {{"chapter", std::string("1")},
                                          {"level", std::string("12")},
                                          {"retry", std::string("0")},
                                          {"duration_level", int64_t{95}},
                                          {"BoosterHint", std::string("1")},
                                          {"value", 0.024}});
    analytics.LogEvent("start_tutorial");
    analytics.SetUserProperty("level_count", "7");

    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["event"], "level_complete");
    const Json& parameters = lines[0]["parameters"];
    EXPECT_EQ(KeysOf(parameters), (std::vector<std::string>{"chapter", "level", "retry", "duration_level", "BoosterHint", "value"}));
    EXPECT_EQ(parameters["level"], "12");
    // Checked apart from the value because the library treats 95 and 95.0 as equal.
    EXPECT_TRUE(parameters["duration_level"].is_number_integer());
    EXPECT_EQ(parameters["duration_level"], 95);
    EXPECT_DOUBLE_EQ(parameters["value"].get<double>(), 0.024);
    EXPECT_EQ(lines[1]["event"], "start_tutorial");
    // An event logged without parameters still carries an empty object, so a reader of the file
    // finds the key on events with and without parameters.
    EXPECT_TRUE(lines[1]["parameters"].is_object());
    EXPECT_TRUE(lines[1]["parameters"].empty());
    EXPECT_EQ(lines[2], Json::parse(R"({"service":"analytics","userProperty":"level_count","value":"7"})"));
}

TEST_F(LocalAnalyticsTest, TextThatIsNotUtf8StillMakesAValidLine) {
    // The byte ff cannot occur in UTF-8, and c3 opens a two-byte character that the bracket does
    // not complete. The JSON library by default throws when it writes such text, so it must be
    // dealt with before or during writing.
    Services::analytics().LogEvent("bad\xff", {{"items_stuck", std::string("3,\xc3(")}});
    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // Looks at the readable start alone and leaves open what takes the place of the bad byte.
    EXPECT_EQ(lines[0]["event"].get<std::string>().substr(0, 3), "bad");
}

TEST_F(LocalAnalyticsTest, AttributionEventsAndRevenueShareTheFileInOrder) {
    Services::analytics().LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")}});
    Attribution& attribution = Services::attribution();
    attribution.Initialize("dev-key-kept-private", "app");
    attribution.Start();
    attribution.SendEvent("af_purchase", {{"af_content_id", "removeads"}, {"af_currency", "USD"}, {"af_quantity", "1"}});
    attribution.LogAdRevenue({"Max", "applovin_max", "USD", 0.012, {{"country", "US"}, {"ad_unit", "unit"}, {"placement", "SaveMe"}}});

    const std::vector<Json> lines = Lines();
    // One line for each event logged and none for initialising or starting the attribution.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[1]["service"], "attribution");
    EXPECT_EQ(KeysOf(lines[1]["values"]), (std::vector<std::string>{"af_content_id", "af_currency", "af_quantity"}));
    const Json& revenue = lines[2]["adRevenue"];
    EXPECT_EQ(revenue["monetizationNetwork"], "Max");
    EXPECT_EQ(revenue["mediationNetwork"], "applovin_max");
    EXPECT_DOUBLE_EQ(revenue["revenue"].get<double>(), 0.012);
    EXPECT_EQ(KeysOf(revenue["extras"]), (std::vector<std::string>{"country", "ad_unit", "placement"}));

    // Searches the raw text instead of the parsed fields, so the key would be found wherever it
    // was written.
    std::ifstream in(world.dataFolder() / kAnalyticsFileName);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("dev-key-kept-private"), std::string::npos);
}

TEST_F(LocalAnalyticsTest, LinesAccumulateAcrossRuns) {
    Services::analytics().LogEvent("first");
    // Begins a new run on the same data folder; the new run has to append to the file and not
    // start it over.
    world.Restart();
    Services::analytics().LogEvent("second");
    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "second");
}

TEST_F(LocalAnalyticsTest, DependencyCheckAnswersOnTheMainLoopWithTheSetStatus) {
    for (const DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableUpdating}) {
        SCOPED_TRACE(ToString(status));
        auto& analytics = dynamic_cast<LocalAnalytics&>(Services::analytics());
        analytics.dependencyStatus = status;
        engine::Task<DependencyStatus> check = analytics.CheckAndFixDependencies();
        // The answer must not be there before the loop steps, or callers could come to rely on
        // getting it at once.
        EXPECT_FALSE(check.IsCompleted());
        world.Step();
        ASSERT_TRUE(check.IsCompleted());
        EXPECT_EQ(check.GetResult(), status);
    }
}

TEST_F(LocalAnalyticsTest, TheFirstAvailableCheckOpensTheSessionOnce) {
    auto& analytics = dynamic_cast<LocalAnalytics&>(Services::analytics());
    analytics.dependencyStatus = DependencyStatus::UnavailableMissing;
    // The result is dropped because this test looks at what the check writes. An unavailable
    // service must leave the file without a session line.
    analytics.CheckAndFixDependencies().Forget();
    world.Step();
    EXPECT_TRUE(Lines().empty());
    analytics.dependencyStatus = DependencyStatus::Available;
    // The second check is available as well and must add nothing, so one line is expected after
    // both.
    for (int check = 0; check < 2; ++check) {
        analytics.CheckAndFixDependencies().Forget();
        world.Step();
    }
    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], Json::parse(R"({"service":"analytics","automaticEvent":"session_start"})"));
}

}  // namespace
}  // namespace platform::testing
