/*
 * Checks when the ads manager shows or hides its banner and medium rectangle. The fixture installs
 * a fake mediation SDK, builds the game's managers with a small table of placements, creates the
 * AdsManager component and then completes the SDK's initialisation. The tests call the manager's
 * static methods, or the facade the core uses, and read the outcome from the views the fake keeps
 * per ad unit.
 */
#include "services/ads/AdsManager.h"

#include <gtest/gtest.h>

#include "core/facades/AdFacade.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/settings/Settings.h"
#include "platform/testing/FakeAdMediation.h"
#include "tests/core/levelmap/StandInManagers.h"

namespace game {
namespace {

using engine::testing::World;
using platform::testing::FakeAdMediation;

class AdsManagerTest : public ::testing::Test {
protected:
    AdsManagerTest() {
        // The fake goes in before the component is created, so the manager talks to the fake from
        // its first call.
        sdk = &platform::Services::Install<FakeAdMediation>();
        testing::RegisterStandInAssets();
        testing::ManagerOptions options;
        // In these tests the banner shows at the placements given 2 and hides at Menu, given 0.
        // WinGame is left out to cover a placement with no entry.
        options.adsNetworks.netAndroid.bannerNetworks = {{BannerPos::GamePlay, 2}, {BannerPos::Menu, 0},
                                                         {BannerPos::Pause, 2}};
        options.adsNetworks.netAndroid.mrecPos = {BannerPos::Pause};
        managers = testing::BuildManagers(options);
        {
            engine::BuildScope build;
            engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        }
        // The component gets a frame to start up and ask for the SDK before the fake reports it
        // ready.
        world.Step();
        sdk->CompleteInitialization();
    }
    // `at` throws when the manager created no such view, where `operator[]` would quietly add an
    // empty one.
    const FakeAdMediation::View& Banner() const { return sdk->views.at(units.bannerUnitId); }
    const FakeAdMediation::View& Mrec() const { return sdk->views.at(units.mrecUnitId); }

    // Declared first, so it is built before the constructor body uses Services and is destroyed
    // after the other members.
    World world;
    FakeAdMediation* sdk = nullptr;
    testing::Managers managers;
    const platform::AdMediationSettings& units = platform::Settings::Current().adMediation;
};

TEST_F(AdsManagerTest, TheSdkComesUpWithAHiddenRefreshingBannerAndMediumRectangle) {
    EXPECT_EQ(sdk->initializeKeys, std::vector<std::string>{units.sdkKey});
    EXPECT_EQ(Banner().position, platform::AdViewPosition::BottomCenter);
    EXPECT_FLOAT_EQ(Banner().background.a, 0.2f);
    EXPECT_TRUE(Banner().autoRefresh);
    EXPECT_FALSE(Banner().visible);
    EXPECT_EQ(Mrec().format, platform::AdFormat::MRec);
    EXPECT_FALSE(Mrec().visible);
}

TEST_F(AdsManagerTest, BannerSizeIsTheLoadedBannersHeight) {
    EXPECT_FLOAT_EQ(AdsManager::bannerSize, -1);
    // The layout has to be in place before `loaded` is raised, because the event carries only the
    // unit id. The height is the last number of the rectangle, 50.
    sdk->views[units.bannerUnitId].layout = engine::Rect{20, 700, 320, 50};
    platform::AdInfo info;
    info.adUnitIdentifier = units.bannerUnitId;
    sdk->bannerEvents.loaded.Invoke(info);
    EXPECT_FLOAT_EQ(AdsManager::bannerSize, 50);
}

// The rectangle has its own list, which holds only Pause, so GamePlay shows the banner alone.
TEST_F(AdsManagerTest, ShowBannerShowsOnlyAtPlacementsOfTheMediationNetwork) {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    EXPECT_TRUE(Banner().visible);
    EXPECT_FALSE(Mrec().visible);
    AdsManager::ShowBanner(BannerPos::Pause);
    EXPECT_TRUE(Banner().visible);
    EXPECT_TRUE(Mrec().visible);
    AdsManager::ShowBanner(BannerPos::Menu);
    EXPECT_FALSE(Banner().visible);
    EXPECT_TRUE(Mrec().visible);  // left as it was
    AdsManager::ShowBanner(BannerPos::WinGame);
    EXPECT_FALSE(Banner().visible);
}

TEST_F(AdsManagerTest, WithAdsRemovedShowBannerOnlyHides) {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    // The banner must be visible first, or the last check could not tell hiding from never having
    // shown.
    ASSERT_TRUE(Banner().visible);
    GameData::BuyRemoveAds();
    EXPECT_TRUE(AdsManager::isRemoveAds());
    AdsManager::ShowBanner(BannerPos::GamePlay);
    EXPECT_FALSE(Banner().visible);
}

TEST_F(AdsManagerTest, EveryTestBuildCountsAsAdsRemoved) {
    EXPECT_FALSE(AdsManager::isRemoveAds());
    // No purchase is made here; the cheat mode alone makes isRemoveAds true.
    GameData::ins->cheatMode = CheatMode::CheatTester;
    EXPECT_TRUE(AdsManager::isRemoveAds());
    AdsManager::ShowBanner(BannerPos::GamePlay);
    EXPECT_FALSE(Banner().visible);
}

TEST_F(AdsManagerTest, TheCoreReachesItThroughItsFacadeUntilItIsDestroyed) {
    AdFacade* facade = AdFacade::Get();
    ASSERT_NE(facade, nullptr);
    facade->ShowBanner(BannerPos::Pause);
    EXPECT_TRUE(Banner().visible);
    EXPECT_TRUE(Mrec().visible);
    EXPECT_FLOAT_EQ(facade->bannerSize(), -1);
    // Written through the static member to show that the facade reads the current value rather
    // than keeping a copy.
    AdsManager::bannerSize = 50;
    EXPECT_FLOAT_EQ(facade->bannerSize(), 50);
    engine::Object::Destroy(engine::GameObject::Find("Ads"));
    // Gives the destruction a frame to take effect before the facade is checked.
    world.Step();
    EXPECT_EQ(AdFacade::Get(), nullptr);
}

}  // namespace
}  // namespace game
