#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/Autoplayer.h"
#include "content/rooms/OffMapRooms.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "core/data/GameData.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "frameworks/zarim/ZarimLevelBase.h"
#include "tests/content/GameHarness.h"
#include "ui/popups/PopupLevelCompleted.h"

namespace game {
namespace {

using testing::GameHarness;

class ZarimStrategyTest : public ::testing::Test {
protected:
    ZarimLevelBase* StartRoom() {
        if (!game.StartOffMapRoom(content::kZarimTestScene)) return nullptr;
        return dynamic_cast<ZarimLevelBase*>(LevelRoomBase::instance.get());
    }

    /// Lets the autoplayer play until the win popup; notes how far the camera went.
    bool PlayToTheWin(autoplay::Autoplayer& player, double seconds = 300) {
        return game.StepUntil(
            [&] {
                if (engine::Camera* camera = engine::Camera::main())
                    widestPan = std::max(widestPan, std::abs(camera->transform()->position().x));
                player.Frame();
                return GameHarness::TopPopup<PopupLevelCompleted>() != nullptr;
            },
            seconds);
    }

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
    engine::Prefs::SetInt("UnlockMoveTarget", 1);
    ZarimLevelBase* room = StartRoom();
    ASSERT_NE(room, nullptr);
    GameData::SetCurrency(CurrencyType::BoosterHint, 5, "test");
    HRoomItemBase* toy = room->Items()[6].get();
    ASSERT_EQ(toy->gameObject()->name(), "Toy");
    // Beyond the camera's zone: no finger can carry the toy there.
    toy->placeHolders[0]->transform()->SetPosition({30, 0, 0});
    autoplay::Autoplayer player(5);
    ASSERT_TRUE(PlayToTheWin(player));
    EXPECT_TRUE(toy->isAppliedAutoBooster);
    EXPECT_LT(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 5);
}

TEST(ZarimStrategy, EveryScriptedRoomIsWonThroughTouchesWithEveryItemInItsPlace) {
    for (const content::ZarimRoom& scripted : content::kZarimRooms) {
        const char* scene = scripted.scene;
        SCOPED_TRACE(scene);
        GameHarness run;
        ASSERT_TRUE(scripted.onMap ? run.StartMapRoom(scene) : run.StartOffMapRoom(scene));
        auto* room = dynamic_cast<ZarimLevelBase*>(LevelRoomBase::instance.get());
        ASSERT_NE(room, nullptr);
        autoplay::Autoplayer player(5);
        const bool won = run.StepUntil(
            [&] {
                player.Frame();
                return GameHarness::TopPopup<PopupLevelCompleted>() != nullptr;
            },
            300);
        EXPECT_TRUE(won);
        for (const auto& item : room->Items()) EXPECT_TRUE(item->IsCorrect()) << item->gameObject()->name();
        for (const auto& box : room->Boxes()) EXPECT_FALSE(box->HasItemsLeft());
    }
}

TEST(ZarimStrategy, TheSameSeedMakesTheSameChoices) {
    std::vector<std::string> orders[2];
    for (std::vector<std::string>& order : orders) {
        GameHarness run;
        ASSERT_TRUE(run.StartOffMapRoom(content::kZarimTestScene));
        auto* room = dynamic_cast<ZarimLevelBase*>(LevelRoomBase::instance.get());
        ASSERT_NE(room, nullptr);
        for (const auto& item : room->Items())
            item->OnFinish.Add([&order](HRoomItemBase* placed) { order.push_back(placed->gameObject()->name()); });
        autoplay::Autoplayer player(11);
        ASSERT_TRUE(run.StepUntil(
            [&] {
                player.Frame();
                return GameHarness::TopPopup<PopupLevelCompleted>() != nullptr;
            },
            300));
    }
    EXPECT_EQ(orders[0].size(), 10u);
    EXPECT_EQ(orders[0], orders[1]);
}

}  // namespace
}  // namespace game
