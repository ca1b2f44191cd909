/*
 * Checks how Settings::Load combines the built-in defaults with an optional settings.json in a
 * folder. A missing file gives the defaults silently, a good file overrides single keys, and a
 * file that is bad in any tested way is dropped whole with one log line. The tests write into a
 * temporary folder, start a log capture before calling Load, and compare the result with
 * Settings::Defaults(). The log line must name the file without repeating the SDK key in it.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/TempDir.h"
#include "platform/settings/Settings.h"

namespace platform::testing {
namespace {

// A distinctive text that the bad-file test puts in as the SDK key and then searches for in the
// log.
constexpr const char* kSecret = "SECRET-key-0042";

// Builds well-formed JSON of any depth: Nested(2) gives {"a":{"a":1}}. Only the depth can make
// Load refuse it.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    text += "1";
    for (int i = 0; i < depth; ++i) text += "}";
    return text;
}

class SettingsTest : public ::testing::Test {
protected:
    // An ASSERT in a helper returns from the helper only, so after a failed write the calling test
    // carries on with the failure recorded.
    void Write(const std::string& text) { ASSERT_TRUE(engine::WriteFileAtomic(folder.Path() / "settings.json", text)); }
    engine::testing::TempDir folder;
};

// The text compiled into the program and the content file must match exactly, so a change to
// either one needs the same change in the other.
TEST_F(SettingsTest, BuiltInDefaultsAreTheContentFile) {
    std::ifstream in(std::filesystem::path(ROOMSORT_SOURCE_DIR) / "content" / "settings.default.json");
    ASSERT_TRUE(in.good());
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(detail::kDefaultSettingsJson, text);

    const Settings defaults = Settings::Defaults();
    EXPECT_FALSE(defaults.adMediation.sdkKey.empty());
    EXPECT_FALSE(defaults.adMediation.rewardedUnitId.empty());
    EXPECT_FALSE(defaults.secondAdNetwork.appOpenUnitId.empty());
    EXPECT_EQ(defaults.billing.products.at("goldpack3").priceText, "$9.99");
    // An exact count: adding a product to the defaults or removing one means changing this number
    // too.
    EXPECT_EQ(defaults.billing.products.size(), 14u);
    EXPECT_EQ(defaults.network.reachability, NetworkReachability::NotReachable);
}

TEST_F(SettingsTest, NoFileMeansTheDefaultsWithoutALogLine) {
    // The capture has to exist before Load runs, or a line logged during the load would be missed.
    engine::LogCapture log;
    const Settings settings = Settings::Load(folder.Path());
    EXPECT_EQ(settings.adMediation.sdkKey, Settings::Defaults().adMediation.sdkKey);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, TheFileOverlaysTheDefaultsKeyByKey) {
    // The file tries each overlay rule: a given key wins, a key left out keeps its default, null
    // removes an entry ("goldpack1"), and an unknown key is ignored without a log line.
    Write(R"({"adMediation": {"sdkKey": "mine", "rewardedUnitId": "rv"},
              "localAds": {"fillRate": 0.25},
              "billing": {"products": {"goldpack3": {"price": 8.5, "priceText": "8,50 €"}, "goldpack1": null}},
              "network": {"reachability": "ViaLocalArea"},
              "unknown": 1})");
    engine::LogCapture log;
    const Settings settings = Settings::Load(folder.Path());
    const Settings defaults = Settings::Defaults();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(settings.adMediation.sdkKey, "mine");
    EXPECT_EQ(settings.adMediation.rewardedUnitId, "rv");
    EXPECT_EQ(settings.adMediation.bannerUnitId, defaults.adMediation.bannerUnitId);
    EXPECT_DOUBLE_EQ(settings.localAds.fillRate, 0.25);
    // `fillRate` was the only key given under "localAds", so its neighbour must survive the merge.
    EXPECT_DOUBLE_EQ(settings.localAds.showSeconds, defaults.localAds.showSeconds);
    EXPECT_EQ(settings.billing.products.at("goldpack3").priceText, "8,50 €");
    EXPECT_FALSE(settings.billing.products.contains("goldpack1"));
    EXPECT_EQ(settings.billing.products.at("removeads").priceText, "$5.99");
    EXPECT_EQ(settings.network.reachability, NetworkReachability::ViaLocalArea);
}

TEST_F(SettingsTest, ABadFileIsOneLogLineThatNamesNoKeyAndTheDefaults) {
    const std::string secret = std::string("\"") + kSecret + "\"";
    // Covers broken syntax, wrong shapes, wrong types and values out of range. The seed 4294967296
    // is 2^32, one above the largest 32-bit unsigned value, 4294967295. Of the two deep cases, the
    // run of "{" is malformed as well, while Nested(50000) is valid JSON and fails on depth alone.
    const std::string cases[] = {
        R"({"adMediation": {"sdkKey": )" + secret + ", }",      // not JSON
        "[" + secret + "]",                                     // not an object
        R"({"adMediation": {"sdkKey": )" + secret + R"(}, "localAds": {"fillRate": "high"}})",
        R"({"adMediation": {"sdkKey": )" + secret + R"(}, "localAds": {"fillRate": 2}})",
        R"({"adMediation": {"sdkKey": )" + secret + R"(}, "network": {"reachability": "Maybe"}})",
        R"({"adMediation": {"sdkKey": null}})",
        // Numbers no double holds, and seeds no 32-bit unsigned seed holds.
        R"({"adMediation": {"sdkKey": )" + secret + R"(}, "localAds": {"fillRate": 1e999}})",
        R"({"adMediation": {"sdkKey": )" + secret + R"(}, "localAds": {"showSeconds": -1e999}})",
        R"({"adMediation": {"sdkKey": )" + secret + R"(}, "localAds": {"seed": -1}})",
        R"({"adMediation": {"sdkKey": )" + secret + R"(}, "localAds": {"seed": 4294967296}})",
        R"({"adMediation": {"sdkKey": )" + secret + R"(}, "localAds": {"seed": 1e20}})",
        R"({"adMediation": {"sdkKey": )" + secret + R"(}, "localAds": {"seed": 2.5}})",
        // Nesting that would exhaust the stack of the merge with the defaults.
        R"({"adMediation": {"sdkKey": )" + secret + R"(}, "localAds": )" + std::string(50000, '{') + "}",
        R"({"localAds": )" + Nested(50000) + "}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        Write(text);
        // A new capture for each case, so the count of one line belongs to this file only.
        engine::LogCapture log;
        const Settings settings = Settings::Load(folder.Path());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find("settings.json"), std::string::npos);
        EXPECT_EQ(log.Lines()[0].text.find(kSecret), std::string::npos);
        // Several cases carry a usable key next to the bad value. Getting the default key back
        // shows that the file is rejected as a whole, not in part.
        EXPECT_EQ(settings.adMediation.sdkKey, Settings::Defaults().adMediation.sdkKey);
    }
}

TEST_F(SettingsTest, AnUnreadableFileIsOneLogLineAndTheDefaults) {
    // A directory under the file's name exists but can't be read as a file. That must be reported,
    // unlike a missing file, which is silent.
    std::filesystem::create_directory(folder.Path() / "settings.json");
    engine::LogCapture log;
    const Settings settings = Settings::Load(folder.Path());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("cannot be read"), std::string::npos);
    EXPECT_EQ(settings.billing.currency, "USD");
}

}  // namespace
}  // namespace platform::testing
