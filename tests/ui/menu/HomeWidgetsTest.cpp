/*
 * Exercises the home screen's widgets one by one, mostly by calling their own methods on the
 * canvas that BuildHome wired instead of running the whole menu. Tests set completed levels,
 * currencies and pending stars first, activate a widget, then change the wallet or tap a button
 * and read the texts and active flags. Several widgets appear from two completed levels on, which
 * is why Pass(1) and Pass(2) open so many tests. Frames are stepped where a result takes time:
 * animations, the star flight, the opening of the shop and the wait for the web clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Prefs.h"
#include "foundation/net/HNet.h"
#include "foundation/text/HExtension.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeNet.h"
#include "tests/ui/menu/HomeScreenWorld.h"
#include "ui/menu/LevelMenuExtension.h"

namespace game {
namespace {

using testing::HomeScreenWorld;

TEST(HomeCounters, EachFollowsItsOwnCurrencyUntilHidden) {
    HomeScreenWorld w;
    w.BuildHome();
    GameData::SetCurrency(CurrencyType::Gold, 300, "test");
    GameData::SetCurrency(CurrencyType::Star, 20, "test");
    w.canvas->uiGold.Active();
    w.canvas->uiStar.Active();
    EXPECT_EQ(w.canvas->uiGold.txtGold->text, "300");
    EXPECT_EQ(w.canvas->uiStar.txtStar->text, "20");
    // The label is read with no frame in between, so the counter must follow the wallet's change
    // directly and not in an update.
    GameData::ChangeCurrency(CurrencyType::Gold, 80, "test");
    EXPECT_EQ(w.canvas->uiGold.txtGold->text, "380");
    EXPECT_EQ(w.canvas->uiStar.txtStar->text, "20");
    GameData::ChangeCurrency(CurrencyType::Star, 3, "test");
    EXPECT_EQ(w.canvas->uiStar.txtStar->text, "23");
    w.canvas->uiGold.Hide();
    GameData::ChangeCurrency(CurrencyType::Gold, 5, "test");
    // The wallet now holds 385, and the label staying at 380 shows that Hide also stopped the
    // counter from following.
    EXPECT_EQ(w.canvas->uiGold.txtGold->text, "380");
    EXPECT_FALSE(w.canvas->uiGold.gobUIGold->activeSelf());
}

TEST(HomeCounters, AGoldTapOpensTheShopFromTwoCompletedLevelsAndOnlyOnceAtATime) {
    // The two values lie on either side of the limit: with one completed level the tap does
    // nothing, with two it opens the shop.
    for (const int32_t passed : {1, 2}) {
        SCOPED_TRACE(passed);
        HomeScreenWorld w;
        w.PanelTemplate("PopupShop");
        for (int32_t level = 1; level <= passed; ++level) HomeScreenWorld::Pass(level);
        ASSERT_EQ(GameData::GetTotalLevelCampaignCompleted(), passed);
        w.BuildHome();
        w.canvas->uiGold.Active();
        engine::Button& gold = *w.canvas->uiGold.btnGold;
        gold.onClick.Invoke();
        gold.onClick.Invoke();
        // With two levels the first tap switches the button off until the shop has opened, so the
        // second tap cannot open another. With one level the button stays on, as nothing is
        // opening.
        EXPECT_EQ(gold.interactable(), passed < 2);
        w.Settle();
        EXPECT_EQ(w.Opened("PopupShop"), passed < 2 ? 0 : 1);
        EXPECT_TRUE(gold.interactable());
    }
}

TEST(HomeChest, ItHoldsBackTheStarsStillToFlyAndCountsEachArrival) {
    HomeScreenWorld w;
    HomeScreenWorld::Pass(1);
    HomeScreenWorld::Pass(2);
    GameData::SetCurrency(CurrencyType::Star, 150, "test");
    LevelManager::ins->starTempAddByMultiLevel = 12;
    w.BuildHome();
    UIChestStar& chest = w.canvas->uiChestStar;
    chest.Active();
    // Active takes over the pending stars and clears the count, so a second activation would not
    // hold them back again.
    EXPECT_EQ(LevelManager::ins->starTempAddByMultiLevel, 0);
    EXPECT_TRUE(chest.ChestParent->activeSelf());
    // The wallet already includes the 12 stars that are yet to fly, so the chest shows 150 - 12 =
    // 138. The twelve arrivals below bring it to 150 without touching the wallet.
    EXPECT_EQ(chest.txtStarOpenChest->text, "138/200");
    EXPECT_FLOAT_EQ(chest.imgProgress->fillAmount(), 138.0f / 200);
    for (int i = 0; i < 12; ++i) chest.AddMoreOne();
    EXPECT_EQ(chest.txtStarOpenChest->text, "150/200");
    EXPECT_FALSE(chest.chestNoti->activeSelf());
    GameData::ChangeCurrency(CurrencyType::Star, 60, "test");
    // The label is not capped at the requirement: 150 + 60 gives 210 of 200, and reaching 200 is
    // what shows the marker.
    EXPECT_EQ(chest.txtStarOpenChest->text, "210/200");
    EXPECT_TRUE(chest.chestNoti->activeSelf()) << "ready: the marker wobbles";
    w.world.StepSeconds(0.2);
    EXPECT_NE(chest.chestNoti->transform()->localEulerAngles().z, 0);
    // Leaves 10 stars, as after opening a chest, so the marker has to go again.
    GameData::ChangeCurrency(CurrencyType::Star, -200, "test");
    EXPECT_FALSE(chest.chestNoti->activeSelf());
}

TEST(HomeChest, BelowTwoCompletedLevelsTheChestStaysAsAuthored) {
    HomeScreenWorld w;
    HomeScreenWorld::Pass(1);
    LevelManager::ins->starTempAddByMultiLevel = 4;
    w.BuildHome();
    w.canvas->uiChestStar.Active();
    EXPECT_FALSE(w.canvas->uiChestStar.ChestParent->activeSelf());
    // The pending stars are kept, so they are still there to be shown once the chest is unlocked.
    EXPECT_EQ(LevelManager::ins->starTempAddByMultiLevel, 4);
    w.canvas->uiButtonRemoveAds.Active();
    EXPECT_FALSE(w.canvas->uiButtonRemoveAds.gobRemoveAds->activeSelf());
}

// A remote "star_required_openchest" of 0 would divide by zero; the default is used instead.
TEST(HomeChest, ARequirementOfNoStarsCountsAsTheDefault) {
    for (const char* value : {"0", "-5"}) {
        SCOPED_TRACE(value);
        // The pieces join to {"star_required_openchest":"0"}, with the number as text, placed in
        // the config cache before the world starts.
        HomeScreenWorld w({.textPrefs = {{"CachingRemoteConfig", std::string(R"({"star_required_openchest":")") + value + "\"}"}}});
        // The config hands the bad value on unchanged, which shows that the fallback to 200 is
        // made by the chest.
        ASSERT_EQ(RemoteConfigManager::GetValue(TypeRemoteConfig::star_required_openchest), std::stoi(value));
        HomeScreenWorld::Pass(1);
        HomeScreenWorld::Pass(2);
        GameData::SetCurrency(CurrencyType::Star, 150, "test");
        w.BuildHome();
        w.canvas->uiChestStar.Active();
        w.canvas->uiChestStar.AddMoreOne();
        EXPECT_EQ(w.canvas->uiChestStar.txtStarOpenChest->text, "151/200");
        EXPECT_FLOAT_EQ(w.canvas->uiChestStar.imgProgress->fillAmount(), 151.0f / 200);
        // Active and AddMoreOne both need the requirement, yet a single log line results, so the
        // message is not repeated with each star.
        EXPECT_EQ(w.log.CountContaining("star_required_openchest"), 1u);
    }
}

// The home room's star flight, with the chest taking its count about a second after it starts.
TEST(StarFlight, EachEarnedStarFliesToTheChestAndTheWalletCountFollowsTheLast) {
    HomeScreenWorld w;
    HomeScreenWorld::Pass(1);
    HomeScreenWorld::Pass(2);
    GameData::SetCurrency(CurrencyType::Star, 100, "test");
    // Three of the 100 stars are still to fly, so the chest must start at 97 and end at the
    // wallet's full count.
    LevelManager::ins->starTempAddByMultiLevel = 3;
    int made = 0;
    engine::AssetCatalog::Current().RegisterPrefab("VFXStarToChestMenu", [&made] {
        ++made;
        auto* star = engine::GameObject::Create("StarToChest");
        engine::GameObject::Create("Trail", star->transform())->AddComponent<engine::ParticleSystem>();
        return star;
    });
    w.BuildHome();
    LevelMenuExtension* flight = nullptr;
    {
        engine::BuildScope build;
        auto* room = engine::GameObject::Create("HomeRoom");
        flight = room->AddComponent<LevelMenuExtension>();
        auto* point = engine::GameObject::Create("Appear", room->transform());
        // The stars' starting point, below and to the left of the origin. A single point is
        // enough, although the field takes a list.
        point->transform()->SetPosition({-2, -3, 0});
        flight->transPointAppears = {point->transform()};
    }
    // Gives the new component a frame to start in before its coroutine is launched.
    w.world.Step();
    flight->StartCoroutine(flight->ShowStarForChest());
    w.world.StepSeconds(0.5);
    UIChestStar& chest = w.canvas->uiChestStar;
    // Activated half a second into the flight. Active clears the pending count, so the flight must
    // have taken its three stars by now.
    chest.Active();
    EXPECT_EQ(chest.txtStarOpenChest->text, "97/200");
    std::vector<std::string> counts;
    for (double t = 0; t < 3; t += 1.0 / 60) {
        w.world.Step();
        // Records the label only when it changes, so the list shows the exact path. A jump from 97
        // to 99, or a count past 100, would appear in it. Testing for empty first keeps back()
        // from being called on an empty vector.
        if (counts.empty() || counts.back() != chest.txtStarOpenChest->text) counts.push_back(chest.txtStarOpenChest->text);
    }
    EXPECT_EQ(made, 3);
    EXPECT_EQ(counts, (std::vector<std::string>{"97/200", "98/200", "99/200", "100/200"}));
    // The stars must remove themselves on arrival, or they would pile up in the menu scene.
    EXPECT_EQ(engine::GameObject::Find("StarToChest"), nullptr);
}

// Marked as local time because the free gold falls due at a midnight, which depends on the zone.
DateTime LocalAt(int32_t year, int32_t month, int32_t day, int32_t hour) {
    return {year, month, day, hour, 0, 0, 0, DateTimeKind::Local};
}

// The free gold is due from the midnight after the claim: by the web clock, or the device's offline.
TEST(HomeShopButton, ItsDotShowsOnceTheFreeGoldIsDueAgain) {
    // One row of the table: whether a claim is saved, whether the web answers with its time, and
    // whether the dot is expected. A claimed row without the web relies on the device's clock
    // being later than the claim's day.
    struct Case {
        const char* what;
        bool claimed;
        bool webClock;
        bool dot;
    };
    const Case cases[] = {
        {"never claimed", false, false, false},
        {"claimed on 3 June, the device is later", true, false, true},
        {"claimed on 3 June, the web says 3 June", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HomeScreenWorld w;
        // Installed before the button is activated, so that its request for the time reaches the
        // fake and not the network.
        auto& http = platform::Services::Install<platform::testing::FakeHttp>();
        HomeScreenWorld::Pass(1);
        HomeScreenWorld::Pass(2);
        if (c.claimed) engine::Prefs::SetString(Static::keySavePackGold, HExtension::DateToString(LocalAt(2025, 6, 3, 1)));
        w.BuildHome();
        // Runs as far as its first wait and goes on during the steps below. The request is
        // therefore already open when the answer is given.
        w.canvas->uiButtonShop.ActiveAsync().Forget();
        if (c.webClock) {
            platform::HttpResponse answer;
            answer.status = 200;
            answer.headers.push_back({"Date", "Tue, 03 Jun 2025 10:15:30 GMT"});
            http.answers.Answer(answer);
        }
        // Where no answer is given, this is the time the widget has to stop waiting and turn to
        // the device's clock.
        w.world.StepSeconds(1.2);
        EXPECT_TRUE(w.canvas->uiButtonShop.gobIconShopParent->activeSelf());
        EXPECT_EQ(w.canvas->uiButtonShop.gobNoti->activeSelf(), c.dot);
    }
}

TEST(HomeShopButton, ItShowsFromItsRequiredLevelAndOpensTheShopOnceAtATime) {
    HomeScreenWorld w;
    w.PanelTemplate("PopupShop");
    HomeScreenWorld::Pass(1);
    w.BuildHome();
    w.canvas->uiButtonShop.ActiveAsync().Forget();
    EXPECT_FALSE(w.canvas->uiButtonShop.gobIconShopParent->activeSelf());
    // The same widget is activated again after the second level, so the first call, which showed
    // nothing, must not block a later one.
    HomeScreenWorld::Pass(2);
    w.canvas->uiButtonShop.ActiveAsync().Forget();
    // No frame has run since the call: the button appears at once and does not wait for the clock,
    // which matters for the dot alone.
    EXPECT_TRUE(w.canvas->uiButtonShop.gobIconShopParent->activeSelf());
    engine::Button& shop = *w.canvas->uiButtonShop.btnShop;
    shop.onClick.Invoke();
    shop.onClick.Invoke();
    EXPECT_FALSE(shop.interactable());
    w.Settle();
    EXPECT_EQ(w.Opened("PopupShop"), 1);
    EXPECT_TRUE(shop.interactable());
    // Lets the forgotten ActiveAsync call run to its end while the world it works on still exists.
    w.world.StepSeconds(1.2);
}

}  // namespace
}  // namespace game
