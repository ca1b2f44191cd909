/*
 * Checks which value answers for a configuration key: the code default, the value cached in Prefs
 * by an earlier run, or one just fetched, each validated before it is used. The fixture installs a
 * fake service, builds the managers and steps one frame. Fetch then queues an answer, starts the
 * retrieval and steps more frames, since fetched values apply only on a later frame. Restart
 * begins a new run over the same Prefs, which separates what was cached from what lived in memory.
 * The last test needs none of this and calls the static validator directly.
 */
#include "core/config/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeRemoteConfig.h"
#include "tests/core/levelmap/StandInManagers.h"

namespace game {
namespace {

using engine::testing::World;
using platform::FetchStatus;
using platform::testing::FakeRemoteConfig;
using Key = TypeRemoteConfig;

const std::string kFetchedMap = "1-0-300-10,1-1-301-20,1-2-302-30,1-3-303-40";

// The iOS reward of 9 differs from the Android 2, so a lookup in the wrong platform's table would
// show. Positions left out, such as a banner in the menu, must answer 0.
NetAdsConfig AuthoredNetworks() {
    NetAdsConfig config;
    config.netAndroid.reward = 2;
    config.netAndroid.inters = 3;
    config.netAndroid.mrecPos = {BannerPos::Pause};
    config.netAndroid.bannerNetworks = {{BannerPos::GamePlay, 2}, {BannerPos::Pause, 2}};
    config.netAndroid.aoaNetworks = {{AOAPos::AppOpen, 2}};
    config.netIOS.reward = 9;
    return config;
}

class RemoteConfigManagerTest : public ::testing::Test {
protected:
    // Members are initialised before the constructor body runs, so Start can already use the
    // world.
    RemoteConfigManagerTest() { Start(); }

    // Builds one run of the game. It reassigns both the service and the managers, so a pointer to
    // either taken before a Restart must not be used after it. Prefs that a test wants read at
    // startup have to be written before this call.
    void Start() {
        service = &platform::Services::Install<FakeRemoteConfig>();
        testing::RegisterStandInAssets();
        testing::ManagerOptions options;
        options.adsNetworks = AuthoredNetworks();
        managers = testing::BuildManagers(options);
        world.Step();
    }
    // Prefs survive the restart, while the fake service is new and has no answers queued.
    void Restart() {
        world.Restart();
        Start();
    }
    /// Starts the service chain and lets the fetch answer with `values`.
    void Fetch(std::map<std::string, std::string> values, FetchStatus status = FetchStatus::Success) {
        // The answer is queued before the retrieval starts, and the frames are stepped last so
        // that it can finish.
        service->fetches.Answer({status, std::move(values)});
        managers.remoteConfig->InitializeRemoteConfig();
        world.StepFrames(4);
    }
    // Parses the stored text anew at each call, so it shows the cache as it is at that moment. The
    // parser throws on text that is not JSON, which is why tests that expect no cache ask HasKey
    // instead.
    static nlohmann::json Cache() { return nlohmann::json::parse(engine::Prefs::GetString("CachingRemoteConfig")); }
    RemoteConfigManager& remote() { return *managers.remoteConfig; }

    World world;
    FakeRemoteConfig* service = nullptr;
    testing::Managers managers;
};

TEST_F(RemoteConfigManagerTest, WithoutAFetchTheCodeDefaultsAndStaticTablesAnswer) {
    const std::pair<Key, int32_t> defaults[] = {
        {Key::inter_capping, 60},          {Key::inter_start_level, 0},   {Key::inter_capping_aftervideo, 120},
        {Key::saveme_cost_gold, 800},      {Key::saveme_time, 60},        {Key::gold_claim_levelcomplete, 10},
        {Key::star_required_openchest, 200}, {Key::level_unlock_hint, 2}, {Key::level_unlock_frozen, 3},
        {Key::level_unlock_compass, 4},
    };
    for (const auto& [key, value] : defaults) EXPECT_EQ(RemoteConfigManager::GetValue(key), value) << ToString(key);
    EXPECT_EQ(remote().GetBoosterCostPopupQuickBuy(CurrencyType::BoosterFrozenTime), 600);
    EXPECT_EQ(remote().GetBoosterCostPopupQuickBuy(CurrencyType::BoosterHint), 300);
    EXPECT_EQ(remote().GetBoosterClaimUnlock(CurrencyType::BoosterHint), 2);
    EXPECT_EQ(remote().GetBoosterClaimByVideoPopupQuickBuy(CurrencyType::BoosterCompass), 1);
    EXPECT_EQ(LevelManager::GetLevelID(1, 1, GameMode::Campaign), 101);
    // GetValue answers integer keys only; a level map or an ad table asked for this way throws.
    EXPECT_THROW(static_cast<void>(RemoteConfigManager::GetValue(Key::level_sequence_v3)), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(RemoteConfigManager::GetValue(Key::ads_net_config)), std::invalid_argument);
    // Building the managers does not fetch by itself; that takes InitializeRemoteConfig.
    EXPECT_TRUE(service->fetchRequests.empty());
}

TEST_F(RemoteConfigManagerTest, ACachedValueAppliesFromTheFirstFrame) {
    // The fixture has already started one run, so a second is needed for the cache to be in place
    // before the managers are built. Values are cached as JSON strings, and a key missing from the
    // cache, like saveme_cost_gold, keeps its default.
    world.Restart();
    engine::Prefs::SetString("CachingRemoteConfig", R"({"saveme_time":"45","level_unlock_hint":"6"})");
    Start();
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::saveme_time), 45);
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::level_unlock_hint), 6);
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::saveme_cost_gold), 800);
}

TEST_F(RemoteConfigManagerTest, AFetchIsActivatedCachedAndItsLevelSequenceReplacesTheMapAtOnce) {
    service->fetches.Answer({FetchStatus::Success,
                             {{"saveme_time", "30"}, {"booster_claim_unlock", "3,2,1"}, {"level_sequence_v3", kFetchedMap}}});
    remote().InitializeRemoteConfig();
    // The defaults are handed to the service as text, and this and the fetch request happen within
    // the call, before any frame is stepped.
    EXPECT_EQ(service->defaults.at("saveme_time"), "60");
    EXPECT_EQ(service->defaults.at("level_unlock_compass"), "4");
    EXPECT_EQ(service->defaults.size(), 11u);
    EXPECT_EQ(service->fetchRequests, std::vector<double>{0});
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::saveme_time), 60);  // not before the next frame
    EXPECT_EQ(remote().GetBoosterClaimUnlock(CurrencyType::BoosterHint), 2);
    world.StepFrames(4);

    EXPECT_EQ(service->activateCount, 1);
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::saveme_time), 30);
    // The list is read by position: "3,2,1" gives Hint 3, Frozen Time 2 and Compass 1. The cost
    // list was not fetched, so Compass still costs the static 500.
    EXPECT_EQ(remote().GetBoosterClaimUnlock(CurrencyType::BoosterHint), 3);
    EXPECT_EQ(remote().GetBoosterClaimUnlock(CurrencyType::BoosterFrozenTime), 2);
    EXPECT_EQ(remote().GetBoosterClaimUnlock(CurrencyType::BoosterCompass), 1);
    EXPECT_EQ(remote().GetBoosterCostPopupQuickBuy(CurrencyType::BoosterCompass), 500);
    EXPECT_EQ(LevelManager::GetLevelID(1, 1, GameMode::Campaign), 301);
    EXPECT_EQ(LevelManager::MAX_LVL, 4);
    EXPECT_EQ(Cache().at("saveme_time"), "30");
    // The cache also takes in values that were not in the answer: inter_capping is stored with its
    // default. The map is kept apart, under its own Prefs key.
    EXPECT_EQ(Cache().at("inter_capping"), "60");
    EXPECT_EQ(engine::Prefs::GetString("level_map_v2"), kFetchedMap);

    // The next run, before its own fetch: the cache and the cached map, but the Static lists.
    Restart();
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::saveme_time), 30);
    EXPECT_EQ(remote().GetBoosterClaimUnlock(CurrencyType::BoosterHint), 2);
    EXPECT_EQ(remote().GetBoosterClaimUnlock(CurrencyType::BoosterFrozenTime), 1);
    EXPECT_EQ(LevelManager::GetLevelID(1, 1, GameMode::Campaign), 301);
}

TEST_F(RemoteConfigManagerTest, AMalformedCachedMapDoesNotHoldBackTheNextFetchedOne) {
    world.Restart();
    // The trailing comma makes this map malformed. The start has to get past it, and the fetched
    // map must replace both the map in force and the bad text in Prefs.
    engine::Prefs::SetString("level_map_v2", "1-1-201-70,");
    Start();
    Fetch({{"level_sequence_v3", kFetchedMap}});
    EXPECT_EQ(LevelManager::GetLevelID(1, 1, GameMode::Campaign), 301);
    EXPECT_EQ(engine::Prefs::GetString("level_map_v2"), kFetchedMap);
}

TEST_F(RemoteConfigManagerTest, AnUnsuccessfulFetchIsLoggedAndChangesNothing) {
    engine::LogCapture log;
    // The answer carries a valid value along with the failure, so the status alone must keep it
    // from being activated, applied or cached.
    Fetch({{"saveme_time", "30"}}, FetchStatus::Failure);
    EXPECT_EQ(log.Count("FetchComplete was unsuccessful\nLastFetchStatus: Failure"), 1u);
    EXPECT_EQ(service->activateCount, 0);
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::saveme_time), 60);
    EXPECT_FALSE(engine::Prefs::HasKey("CachingRemoteConfig"));
}

// Stands for a fetch that throws instead of answering with a status. The task yields once first,
// so the error arises in a later frame, while the retrieval awaits it, and not inside
// InitializeRemoteConfig.
class FaultingRemoteConfig : public FakeRemoteConfig {
public:
    engine::Task<FetchStatus> Fetch(double) override { return Fail(); }

private:
    static engine::Task<FetchStatus> Fail() {
        co_await engine::Yield();
        throw std::runtime_error("no connection");
    }
};

TEST_F(RemoteConfigManagerTest, AFetchThatFailsOutrightIsLoggedAsUnfinished) {
    // Takes the place of the fake installed by the fixture after the managers were built, so the
    // manager has to look the service up when the retrieval starts. The service member must not be
    // used from here on.
    platform::Services::Install<FaultingRemoteConfig>();
    engine::LogCapture log;
    remote().InitializeRemoteConfig();
    world.StepFrames(3);
    EXPECT_EQ(log.Count("Retrieval hasn't finished."), 1u);
    EXPECT_FALSE(engine::Prefs::HasKey("CachingRemoteConfig"));
}

TEST_F(RemoteConfigManagerTest, AMalformedFetchedLevelSequenceIsNeitherAppliedNorCached) {
    // Three ways to be malformed: an empty last entry, an entry with too few numbers, and a number
    // that is not one.
    for (const std::string& bad : {kFetchedMap + ",", std::string("1-2"), std::string("1-0-300-x")}) {
        SCOPED_TRACE(bad);
        Restart();
        engine::LogCapture log;
        Fetch({{"level_sequence_v3", bad}, {"saveme_time", "30"}});
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
        EXPECT_EQ(LevelManager::GetLevelID(1, 1, GameMode::Campaign), 101);
        EXPECT_FALSE(engine::Prefs::HasKey("level_map_v2"));
        EXPECT_FALSE(Cache().contains("level_sequence_v3"));
        EXPECT_EQ(Cache().at("saveme_time"), "30");  // the good values are still taken
    }
}

TEST_F(RemoteConfigManagerTest, AFetchedValueOfTheWrongTypeKeepsTheValueInForce) {
    engine::LogCapture log;
    // One bad value of each kind: text for an integer, two list items where three are needed, and
    // an array where the table is an object. Each logs one error, and the valid
    // gold_claim_levelcomplete beside them is still applied.
    Fetch({{"saveme_time", "soon"}, {"booster_cost_popupquickbuy", "100,200"}, {"ads_net_config", "[1,2]"},
           {"gold_claim_levelcomplete", "25"}});
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 3u);
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::saveme_time), 60);
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::gold_claim_levelcomplete), 25);
    EXPECT_EQ(remote().GetBoosterCostPopupQuickBuy(CurrencyType::BoosterHint), 300);
    // What is cached is the value in force, 60, and not the rejected text.
    EXPECT_EQ(Cache().at("saveme_time"), "60");
    EXPECT_FALSE(Cache().contains("booster_cost_popupquickbuy"));
    Restart();
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::saveme_time), 60);
    // This is the first lookup of the ad table in this run, so it would pick up a cached bad
    // table; the authored 2 shows there is none.
    EXPECT_EQ(remote().GetNetAds(AdsType::Banner, BannerPos::GamePlay, AOAPos::None), 2);
}

TEST_F(RemoteConfigManagerTest, ACachedValueThatIsNotOfItsKeysTypeFallsBackToTheCodeDefault) {
    world.Restart();
    engine::Prefs::SetString("CachingRemoteConfig",
                             R"({"saveme_time":"soon","inter_capping":"90","level_unlock_frozen":7,)"
                             R"("level_sequence_v3":"1-1","custom_key":"anything"})");
    engine::LogCapture log;
    Start();
    // The three errors come from saveme_time, the malformed map, and level_unlock_frozen, whose 7
    // is a JSON number and not a string. The unknown custom_key passes without a line.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 3u);
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::saveme_time), 60);
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::level_unlock_frozen), 3);
    EXPECT_EQ(RemoteConfigManager::GetValue(Key::inter_capping), 90);
    // The rejected map is dropped, and since this key has no code default, asking for its text
    // throws.
    EXPECT_THROW(static_cast<void>(remote().GetValueString(Key::level_sequence_v3)), std::invalid_argument);
}

TEST_F(RemoteConfigManagerTest, ACacheThatIsNotJsonIsIgnoredWithOneLine) {
    // The second text is well formed, but its number is beyond the range of a double. The third
    // nests 150000 arrays, enough to exhaust the stack if it were walked recursively.
    const std::string caches[] = {
        "{broken",
        R"({"saveme_time":1e999})",
        std::string(150000, '[') + std::string(150000, ']'),
    };
    for (const std::string& cache : caches) {
        // Cut short because the nested text is 300000 characters long.
        SCOPED_TRACE(cache.substr(0, 30));
        world.Restart();
        engine::Prefs::SetString("CachingRemoteConfig", cache);
        engine::LogCapture log;
        Start();
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
        EXPECT_EQ(RemoteConfigManager::GetValue(Key::saveme_time), 60);
    }
}

TEST_F(RemoteConfigManagerTest, TheAdNetworkTableIsTheAuthoredOneFixedAtTheFirstLookup) {
    // For Mrec the answer is only yes or no, 1 when the position is listed and 0 when not. Banner
    // and AOA answer the network of the matching entry, or 0 without one.
    EXPECT_EQ(remote().GetNetAds(AdsType::Mrec, BannerPos::Pause, AOAPos::None), 1);
    EXPECT_EQ(remote().GetNetAds(AdsType::Mrec, BannerPos::Menu, AOAPos::None), 0);
    EXPECT_EQ(remote().GetNetAds(AdsType::Banner, BannerPos::GamePlay, AOAPos::None), 2);
    EXPECT_EQ(remote().GetNetAds(AdsType::Banner, BannerPos::Menu, AOAPos::None), 0);
    EXPECT_EQ(remote().GetNetAds(AdsType::AOA, BannerPos::None, AOAPos::AppOpen), 2);
    EXPECT_EQ(remote().GetNetAds(AdsType::AOA, BannerPos::None, AOAPos::FO), 0);
    EXPECT_EQ(remote().GetNetAds(AdsType::Inter, BannerPos::None, AOAPos::None), 3);
    EXPECT_EQ(remote().GetNetAds(AdsType::Reward, BannerPos::None, AOAPos::None), 2);

    Fetch({{"ads_net_config", R"({"reward":0,"inters":0,"mrecPos":[],"bannerNetworks":[{"bannerPos":1,"net":2}]})"}});
    // The lookups above have already fixed the table for this run, so the fetched one waits in the
    // cache until the restart. There bannerPos 1 turns out to be Menu: Menu goes from 0 to 2 and
    // GamePlay from 2 to 0.
    EXPECT_EQ(remote().GetNetAds(AdsType::Banner, BannerPos::GamePlay, AOAPos::None), 2);
    EXPECT_EQ(remote().GetNetAds(AdsType::Banner, BannerPos::Menu, AOAPos::None), 0);
    Restart();
    EXPECT_EQ(remote().GetNetAds(AdsType::Banner, BannerPos::GamePlay, AOAPos::None), 0);
    EXPECT_EQ(remote().GetNetAds(AdsType::Banner, BannerPos::Menu, AOAPos::None), 2);
    EXPECT_EQ(remote().GetNetAds(AdsType::Reward, BannerPos::None, AOAPos::None), 0);
}

TEST(RemoteConfigValues, EachKeyAcceptsOnlyValuesOfItsType) {
    struct Case {
        const char* key;
        const char* value;
        bool valid;
    };
    // Integers may have spaces around them but must fit 32 bits. Lists may have extra items but
    // not fewer than three, nor an empty one. In the ad table 2147483648 is one above the 32-bit
    // maximum, and 4294967296 would turn into 0 if it were cut to 32 bits. Keys the code does not
    // know accept any text.
    const Case cases[] = {
        {"saveme_time", "45", true},
        {"saveme_time", " -5 ", true},
        {"saveme_time", "4.5", false},
        {"saveme_time", "", false},
        {"saveme_time", "99999999999", false},
        {"booster_claim_unlock", "3,2,1", true},
        {"booster_claim_unlock", "3,2,1,9", true},
        {"booster_claim_unlock", "3,2", false},
        {"booster_claim_unlock", "3,,1", false},
        {"level_sequence_v3", "1-1-101-60", true},
        {"level_sequence_v3", "1-1-101", false},
        {"ads_net_config", R"({"reward":2})", true},
        {"ads_net_config", R"({"reward":"two"})", false},
        {"ads_net_config", "{", false},
        // Numbers no field of the table holds.
        {"ads_net_config", R"({"reward":2147483648})", false},
        {"ads_net_config", R"({"inters":-1e20})", false},
        {"ads_net_config", R"({"reward":1e999})", false},
        {"ads_net_config", R"({"mrecPos":[1,4294967296]})", false},
        {"ads_net_config", R"({"bannerNetworks":[{"bannerPos":1,"net":1e300}]})", false},
        {"ads_net_config", R"({"aoaNetworks":[{"aoaPos":2.5,"net":2}]})", false},
        {"ads_net_config", R"({"bannerNetworks":[{"bannerPos":1,"net":2}],"mrecPos":[3]})", true},
        {"none", "anything", true},
        {"a_key_we_do_not_know", "anything", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoteConfigManager::IsValidValue(c.key, c.value), c.valid) << c.key << " = " << c.value;
    // Nested inside a known field, so the depth is met within an object that otherwise has the
    // right shape.
    const std::string deep = R"({"reward":)" + std::string(150000, '[') + std::string(150000, ']') + "}";
    EXPECT_FALSE(RemoteConfigManager::IsValidValue("ads_net_config", deep));
}

}  // namespace
}  // namespace game
