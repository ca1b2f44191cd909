/*
 * Checks the local remote config, in which a file in the world's data folder plays the server.
 * Values pass through three stages: defaults set before each test, a fetch that reads the file,
 * and an activation that makes the fetched values visible to GetValue. All three calls return
 * tasks, so the fixture's helpers step the world until each is done. A failed fetch leaves the
 * values in use as they were.
 */
#include <string>

#include <gtest/gtest.h>

#include "Stepping.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "platform/core/Services.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"

namespace platform::testing {
namespace {

class LocalRemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Task<> defaults = config().SetDefaults({{"saveme_time", "60"}, {"inter_capping", "60"}});
        // The defaults have to be in place before a test body runs, since several tests expect 60
        // as the fallback.
        ASSERT_TRUE(StepUntilDone(world, defaults));
    }
    RemoteConfig& config() { return Services::remoteConfig(); }
    void Serve(const std::string& text) {
        ASSERT_TRUE(engine::WriteFileAtomic(world.dataFolder() / LocalRemoteConfig::kFileName, text));
    }
    FetchStatus FetchNow(double cacheExpiration = 0) {
        engine::Task<FetchStatus> fetch = config().Fetch(cacheExpiration);
        // The status turns to Pending within the call itself, before the world has stepped.
        EXPECT_EQ(config().lastFetchStatus(), FetchStatus::Pending);
        EXPECT_TRUE(StepUntilDone(world, fetch));
        EXPECT_EQ(fetch.GetResult(), config().lastFetchStatus());
        return fetch.GetResult();
    }
    bool ActivateNow() {
        engine::Task<bool> activate = config().Activate();
        EXPECT_TRUE(StepUntilDone(world, activate));
        return activate.GetResult();
    }

    engine::testing::World world;
};

TEST_F(LocalRemoteConfigTest, WithoutAServerTheFetchFailsQuietlyAndTheDefaultsHold) {
    engine::LogCapture log;
    EXPECT_EQ(FetchNow(), FetchStatus::Failure);
    // Nothing was fetched, so there is nothing to activate.
    EXPECT_FALSE(ActivateNow());
    EXPECT_EQ(config().GetValue("saveme_time"), "60");
    EXPECT_EQ(config().GetValue("level_sequence_v3"), "");
    // A missing file is the normal case of having no server and is not logged, unlike a malformed
    // one.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(LocalRemoteConfigTest, FetchedValuesArriveAsTextOnceActivated) {
    Serve(R"({"saveme_time": 45, "level_sequence_v3": "1,2,3,4", "ads_net_config": {"reward": 2, "mrecPos": [1, 3]},
              "flag": true, "gone": null})");
    EXPECT_EQ(FetchNow(), FetchStatus::Success);
    EXPECT_EQ(config().GetValue("saveme_time"), "60");  // fetched, not yet active
    EXPECT_TRUE(ActivateNow());
    EXPECT_EQ(config().GetValue("saveme_time"), "45");
    EXPECT_EQ(config().GetValue("level_sequence_v3"), "1,2,3,4");
    // Nested values come back as compact JSON with sorted keys, so mrecPos stands before reward
    // although the file has them the other way round.
    EXPECT_EQ(config().GetValue("ads_net_config"), R"({"mrecPos":[1,3],"reward":2})");
    EXPECT_EQ(config().GetValue("flag"), "true");
    EXPECT_EQ(config().GetValue("inter_capping"), "60");  // not on the server: the default
    // Defaults and active values merged and sorted. The key gone is absent because its value is
    // null.
    EXPECT_EQ(config().Keys(), (std::vector<std::string>{"ads_net_config", "flag", "inter_capping", "level_sequence_v3",
                                                         "saveme_time"}));
    EXPECT_FALSE(ActivateNow());  // nothing new since
}

TEST_F(LocalRemoteConfigTest, AMalformedServerFileFailsTheFetchWithOneLogLine) {
    // Nesting that would exhaust the stack when a value is turned back into text.
    const std::string deep = R"({"ads_net_config": )" + std::string(150000, '[') + std::string(150000, ']') + "}";
    // A cut-off object, two valid texts that are no object, a number too large for a double, and
    // the deep nesting. All must be rejected at the fetch.
    const std::string texts[] = {"{\"saveme_time\": 4", "[1, 2]", "\"text\"", R"({"saveme_time": 1e999})", deep};
    for (const std::string& text : texts) {
        // Shortened because the nested text is over 300,000 characters long.
        SCOPED_TRACE(text.substr(0, 40));
        Serve(text);
        engine::LogCapture log;
        EXPECT_EQ(FetchNow(), FetchStatus::Failure);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.CountContaining(LocalRemoteConfig::kFileName), 1u);
        EXPECT_EQ(config().GetValue("saveme_time"), "60");
    }
}

TEST_F(LocalRemoteConfigTest, AFetchWithinTheCacheAgeKeepsTheLastValues) {
    Serve(R"({"saveme_time": 45})");
    EXPECT_EQ(FetchNow(), FetchStatus::Success);
    Serve(R"({"saveme_time": 30})");
    // The first fetch is younger than 3600, so this one succeeds without taking up the 30 now in
    // the file.
    EXPECT_EQ(FetchNow(3600), FetchStatus::Success);
    // True because the first fetch was never activated; the values that become active are that
    // fetch's, hence 45.
    EXPECT_TRUE(ActivateNow());
    EXPECT_EQ(config().GetValue("saveme_time"), "45");
    // An age of 0 accepts no earlier fetch, so the file is read again and 30 arrives.
    EXPECT_EQ(FetchNow(0), FetchStatus::Success);
    EXPECT_TRUE(ActivateNow());
    EXPECT_EQ(config().GetValue("saveme_time"), "30");
}

}  // namespace
}  // namespace platform::testing
