/*
 * Checks the local device and reachability services against the values a test world was built
 * with. Each service test constructs a World first and then asks Services for the service, which
 * it casts to the local class where it needs a setter that the interface lacks. Values reach a
 * service by three routes here: the AppConfig given to the World, a setter on the running service,
 * and a settings file read on restart. The last test needs no world, as it only turns reachability
 * values into names and back.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/device/LocalDevice.h"
#include "platform/net/LocalReachability.h"

namespace platform::testing {
namespace {

TEST(LocalDeviceTest, ReportsTheScreenAndLanguageTheEngineWasConfiguredWith) {
    struct Case {
        int width, height;
        float dpi;
        bool tablet;
    };
    // The last two cases pin the tablet limit at this density: 1200 / (320 / 160) = 600 is a
    // tablet, while 1199 / 2 = 599.5 is not.
    for (const Case c : {Case{1080, 1920, 420, false}, Case{1536, 2048, 320, true}, Case{1200, 1920, 320, true},
                         Case{1199, 1920, 320, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::AppConfig config;
        config.screenWidth = c.width;
        config.screenHeight = c.height;
        config.dpi = c.dpi;
        // For the 1920 high screen this gives y 60 and height 1780, so 60 pixels are cut at one
        // end and 80 at the other. The unequal margins would expose a mix-up of the two.
        config.safeArea = {0, 60, static_cast<float>(c.width), static_cast<float>(c.height - 140)};
        config.systemLanguage = engine::SystemLanguage::Japanese;
        engine::testing::World world(config);
        Device& device = Services::device();
        EXPECT_FLOAT_EQ(device.density(), c.dpi / 160.0f);
        EXPECT_EQ(device.isTablet(), c.tablet);
        EXPECT_EQ(device.safeArea().y, 60);
        EXPECT_EQ(device.safeArea().height, static_cast<float>(c.height - 140));
        EXPECT_EQ(device.systemLanguage(), engine::SystemLanguage::Japanese);
    }
}

TEST(LocalDeviceTest, PlatformKindIsTheEnginesAndSettable) {
    engine::testing::World world;
    Device& device = Services::device();
    EXPECT_EQ(device.platform(), engine::RuntimePlatform::Other);
    EXPECT_FALSE(device.isMobile());
    // The value set through the device is read back from engine::Application, so both must share
    // one platform value.
    for (const auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhone}) {
        device.SetPlatform(platform);
        EXPECT_EQ(engine::Application::platform(), platform);
        EXPECT_TRUE(device.isMobile());
    }
    device.SetPlatform(engine::RuntimePlatform::Editor);
    EXPECT_FALSE(device.isMobile());
}

TEST(LocalDeviceTest, ALinkThatReactivatesTheAppIsRememberedAndAnnounced) {
    engine::testing::World world;
    auto& device = dynamic_cast<LocalDevice&>(Services::device());
    EXPECT_EQ(device.absoluteURL(), "");
    std::vector<std::string> heard;
    device.deepLinkActivated.Add([&](const std::string& url) { heard.push_back(url); });
    device.SetStartLink("roomsort://start");
    EXPECT_EQ(device.absoluteURL(), "roomsort://start");
    EXPECT_TRUE(heard.empty());  // a start is no reactivation
    device.ActivateDeepLink("roomsort://level/12");
    // Comparing the whole list also shows that the link was announced once and that the start link
    // never entered it.
    EXPECT_EQ(heard, std::vector<std::string>{"roomsort://level/12"});
    EXPECT_EQ(device.absoluteURL(), "roomsort://level/12");
}

TEST(LocalReachabilityTest, NotReachableUnlessConfigured) {
    engine::testing::World world;
    EXPECT_EQ(Services::reachability().internetReachability(), NetworkReachability::NotReachable);
    EXPECT_FALSE(Services::reachability().isReachable());
    dynamic_cast<LocalReachability&>(Services::reachability()).SetReachability(NetworkReachability::ViaCarrier);
    EXPECT_TRUE(Services::reachability().isReachable());

    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Restart needs the file.
    std::ofstream(world.dataFolder() / "settings.json") << R"({"network": {"reachability": "ViaLocalArea"}})";
    world.Restart();
    // The service is fetched again after the restart. ViaLocalArea from the file has replaced the
    // ViaCarrier set by hand.
    EXPECT_EQ(Services::reachability().internetReachability(), NetworkReachability::ViaLocalArea);
}

TEST(ReachabilityNamesTest, RoundTrip) {
    for (const auto r : {NetworkReachability::NotReachable, NetworkReachability::ViaCarrier, NetworkReachability::ViaLocalArea}) {
        NetworkReachability parsed = NetworkReachability::NotReachable;
        ASSERT_TRUE(TryParse(ToString(r), parsed));
        EXPECT_EQ(parsed, r);
    }
    // Starts from a value other than the one the misspelt name resembles, so a failed parse that
    // still wrote its output would show. Names are matched by case.
    NetworkReachability unchanged = NetworkReachability::ViaCarrier;
    EXPECT_FALSE(TryParse("notreachable", unchanged));
    EXPECT_EQ(unchanged, NetworkReachability::ViaCarrier);
}

}  // namespace
}  // namespace platform::testing
