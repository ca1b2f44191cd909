/*
 * Plays whole Zarim rooms with the autoplayer and checks that they are won with the items in their
 * places. A harness starts the room, the room is read from LevelRoomBase::instance, and a seeded
 * Autoplayer is stepped until the level is complete. Tests that count or list placings subscribe
 * to OnFinish before play begins, and some watch the game through a callback given to the harness.
 * The strategy that played is read back from the player afterwards, for its name or its wrong
 * drops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/ZarimStrategy.h"
#include "content/rooms/OffMapRooms.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "core/data/GameData.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "frameworks/zarim/ZarimLevelBase.h"
#include "services/ads/AdsManager.h"
#include "tests/content/GameHarness.h"
#include "ui/popups/PopupLevelLose.h"
#include "ui/popups/PopupTimeOut.h"

namespace game {
namespace {

using testing::GameHarness;

class ZarimStrategyTest : public ::testing::Test {
protected:
    // Gives null both when the scene does not start and when the running room is of another type,
    // so callers assert on the result before using it.
    ZarimLevelBase* StartRoom() {
        if (!game.StartOffMapRoom(content::kZarimTestScene)) return nullptr;
        return dynamic_cast<ZarimLevelBase*>(LevelRoomBase::instance.get());
    }

    /// Lets the autoplayer play until the win popup; notes how far the camera went.
    bool PlayToTheWin(autoplay::Autoplayer& player, double seconds = 300) {
        return game.PlayUntilLevelComplete(player, seconds, [&] {
            // The distance counts from x = 0 to either side: a pan to -2.5 and then to 1 leaves
            // widestPan at 2.5.
            if (engine::Camera* camera = engine::Camera::main())
                widestPan = std::max(widestPan, std::abs(camera->transform()->position().x));
        });
    }

    // Declared before the harness, so it is built first and destroyed last and can catch lines
    // logged while the harness starts up.
    engine::LogCapture log;
    GameHarness game;
    float widestPan = 0;
};

TEST_F(ZarimStrategyTest, TheSampleRoomIsWonThroughTouchesPanningToThePlacesOutOfView) {
    ZarimLevelBase* room = StartRoom();
    ASSERT_NE(room, nullptr);
    autoplay::Autoplayer player(5);
    ASSERT_TRUE(PlayToTheWin(player));
    ASSERT_NE(player.Current(), nullptr);
    EXPECT_STREQ(player.Current()->Name(), "zarim");
    for (const auto& item : room->Items()) EXPECT_TRUE(item->IsCorrect()) << item->gameObject()->name();
    EXPECT_FALSE(room->Boxes()[0]->gameObject()->activeSelf());
    // Places lie beyond both edges of the first view.
    EXPECT_GT(widestPan, 2.0f);
    // Offline, the remote configuration's fetch fails; nothing else may.
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.text.find("FetchComplete") == std::string::npos)
            ADD_FAILURE() << line.text;
}

TEST_F(ZarimStrategyTest, AnItemWhosePlaceNoPanCanShowIsLeftToHint) {
    // Written before the room starts, so that whatever the start reads finds it already set.
    engine::Prefs::SetInt("UnlockMoveTarget", 1);
    ZarimLevelBase* room = StartRoom();
    ASSERT_NE(room, nullptr);
    // A known stock of five, so a count below five at the end shows that a hint was spent.
    GameData::SetCurrency(CurrencyType::BoosterHint, 5, "test");
    // The index depends on the order of the room's items; the name check below stops the test if
    // that order changes.
    HRoomItemBase* toy = room->Items()[6].get();
    ASSERT_EQ(toy->gameObject()->name(), "Toy");
    // Beyond the camera's zone: no finger can carry the toy there.
    toy->placeHolders[0]->transform()->SetPosition({30, 0, 0});
    autoplay::Autoplayer player(5);
    ASSERT_TRUE(PlayToTheWin(player));
    // The win alone would not tell how the toy got to its place; the flag and the spent hint do.
    EXPECT_TRUE(toy->isAppliedAutoBooster);
    EXPECT_LT(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 5);
}

TEST(ZarimStrategy, EveryScriptedRoomIsWonThroughTouchesWithEveryItemInItsPlace) {
    for (const content::ZarimRoom& scripted : content::kZarimRooms) {
        const char* scene = scripted.scene;
        SCOPED_TRACE(scene);
        // Built anew for each room and destroyed at the end of the pass, before the next harness
        // is made.
        GameHarness run;
        // A failed assertion here leaves the whole test, so later rooms go unplayed; the
        // expectations further down let the loop go on.
        ASSERT_TRUE(scripted.onMap ? run.StartMapRoom(scene) : run.StartOffMapRoom(scene));
        auto* room = dynamic_cast<ZarimLevelBase*>(LevelRoomBase::instance.get());
        ASSERT_NE(room, nullptr);
        autoplay::Autoplayer player(5);
        EXPECT_TRUE(run.PlayUntilLevelComplete(player, 300));
        for (const auto& item : room->Items()) EXPECT_TRUE(item->IsCorrect()) << item->gameObject()->name();
        for (const auto& box : room->Boxes()) EXPECT_FALSE(box->HasItemsLeft());
    }
}

TEST(ZarimStrategy, WrongDropsNowAndThenStillLeaveEveryItemInItsPlace) {
    // Summed over the four seeds, because a single run may happen to make no wrong drop. The last
    // check needs just one among them all.
    int wrongDrops = 0;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        GameHarness run;
        ASSERT_TRUE(run.StartOffMapRoom(content::kZarimTestScene));
        auto* room = dynamic_cast<ZarimLevelBase*>(LevelRoomBase::instance.get());
        ASSERT_NE(room, nullptr);
        int placings = 0;
        // Counts finishes rather than items, so an item that finished twice would push the total
        // above the number of items.
        for (const auto& item : room->Items()) item->OnFinish.Add([&placings](HRoomItemBase*) { ++placings; });
        autoplay::Autoplayer player(seed);
        // Long enough for a seed that also lets the clock run out first.
        ASSERT_TRUE(run.PlayUntilLevelComplete(player, 1200));
        // WrongDrops belongs to the Zarim strategy, not to the general interface, hence the cast;
        // null would mean that another strategy played.
        const auto* zarim = dynamic_cast<const autoplay::ZarimStrategy*>(player.Current());
        ASSERT_NE(zarim, nullptr);
        wrongDrops += zarim->WrongDrops();
        // A wrong drop places nothing: each item is placed once, on its own place.
        EXPECT_EQ(placings, static_cast<int>(room->Items().size()));
        for (const auto& item : room->Items()) EXPECT_TRUE(item->IsCorrect()) << item->gameObject()->name();
    }
    EXPECT_GT(wrongDrops, 0);
}

// The seed is searched for upwards from 1 instead of being written down, so the test still finds a
// fitting one when the odds change.
TEST(ZarimStrategy, ARoomChosenToTimeOutIsLeftAloneThenSavedAndWon) {
    // The seed whose first draw, made as the room starts, chooses the time-out.
    uint32_t seed = 1;
    while (autoplay::Choices(autoplay::Autoplayer::MistakeSeed(seed)).Index(autoplay::Autoplayer::kTimeOutOdds) != 0) ++seed;
    GameHarness run;
    ASSERT_TRUE(run.StartOffMapRoom(content::kZarimTestScene));
    // Waits for a rewarded video before play starts, so that one is on hand when the clock runs
    // out.
    ASSERT_TRUE(run.StepUntil(AdsManager::isRewardAvail, 120));
    auto* room = dynamic_cast<ZarimLevelBase*>(LevelRoomBase::instance.get());
    ASSERT_NE(room, nullptr);
    int placings = 0;
    for (const auto& item : room->Items()) item->OnFinish.Add([&placings](HRoomItemBase*) { ++placings; });
    autoplay::Autoplayer player(seed);
    bool waited = false;
    bool timedOut = false;
    bool lost = false;
    int placedWhileWaiting = 0;
    ASSERT_TRUE(run.PlayUntilLevelComplete(player, 600, [&] {
        // The clock is shortened on the first waiting step alone. The count is overwritten on each
        // such step, so it ends as the number of placings at the last one.
        if (player.WaitsOutTheClock() && GameHarness::RoomState() == GameState::Playing) {
            // A shorter clock, so that the wait is brief.
            if (!waited) LevelRoomBase::instance->gameState().levelTime = 10;
            waited = true;
            placedWhileWaiting = placings;
        }
        // Popups come and go between steps, so both flags stay set once their popup has been seen
        // on top.
        timedOut = timedOut || GameHarness::TopPopup<PopupTimeOut>() != nullptr;
        lost = lost || GameHarness::TopPopup<PopupLevelLose>() != nullptr;
    }));
    EXPECT_TRUE(waited);
    EXPECT_TRUE(timedOut);
    EXPECT_FALSE(lost);
    EXPECT_FALSE(player.WaitsOutTheClock());
    // Nothing was placed while the clock ran down, all of it after the save-me.
    EXPECT_LE(placedWhileWaiting, 1);
    EXPECT_EQ(placings, static_cast<int>(room->Items().size()));
    for (const auto& item : room->Items()) EXPECT_TRUE(item->IsCorrect()) << item->gameObject()->name();
}

TEST(ZarimStrategy, TheSameSeedMakesTheSameChoices) {
    std::vector<std::string> orders[2];
    // Different starting values, so two runs that never filled them in could not pass as equal.
    int wrongDrops[2] = {-1, -2};
    for (int runIndex = 0; runIndex < 2; ++runIndex) {
        // The lambda below keeps a reference to this list, which lives outside the loop and so
        // outlasts the harness of its run.
        std::vector<std::string>& order = orders[runIndex];
        GameHarness run;
        ASSERT_TRUE(run.StartOffMapRoom(content::kZarimTestScene));
        auto* room = dynamic_cast<ZarimLevelBase*>(LevelRoomBase::instance.get());
        ASSERT_NE(room, nullptr);
        for (const auto& item : room->Items())
            item->OnFinish.Add([&order](HRoomItemBase* placed) { order.push_back(placed->gameObject()->name()); });
        autoplay::Autoplayer player(11);
        ASSERT_TRUE(run.PlayUntilLevelComplete(player, 300));
        // Casting to a reference throws if another strategy played, so no null check is needed for
        // the cast.
        wrongDrops[runIndex] = dynamic_cast<const autoplay::ZarimStrategy&>(*player.Current()).WrongDrops();
    }
    // Two empty lists would also be equal; the size shows that the placings were really recorded.
    EXPECT_EQ(orders[0].size(), 10u);
    EXPECT_EQ(orders[0], orders[1]);
    EXPECT_EQ(wrongDrops[0], wrongDrops[1]);
}

}  // namespace
}  // namespace game
