/*
 * Plays whole Bexo rooms from the menu to the win popup and checks how each was won: items
 * correct, camera scrolled during drags, no unexpected error logged. The fixture starts the room
 * and wraps the play loop, sampling the camera every frame because the end state no longer shows
 * the scrolling. The last test works without the fixture, since it needs two separate games to
 * compare the placing order under one seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/Autoplayer.h"
#include "content/ContentNames.h"
#include "content/rooms/MapRooms.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "frameworks/bexo/level501/Level501.h"
#include "frameworks/bexo/santorini/LevelSantorini.h"
#include "tests/content/GameHarness.h"

namespace game {
namespace {

using testing::GameHarness;

class BexoStrategyTest : public ::testing::Test {
protected:
    /// Boots and plays the map's room `scene` as its level button does, until it is in view.
    BexoLevelRoomBase* StartRoom(const char* scene) {
        // The boosters were met before: no unlock popup waits for an answer.
        for (const char* flag : {"UnlockFreezeTime", "UnlockMoveTarget", "UnlockCompass"}) engine::Prefs::SetInt(flag, 1);
        if (!game.BootToMenu()) return nullptr;
        // The scene must belong to a level on the map, as the lookup's result is dereferenced
        // directly.
        content::PlayRoomOnTheMap(*content::MapLevelOfScene(scene));
        // Waiting for Ins as well as the scene means the pointer returned below is not null.
        if (!game.StepUntil([scene] { return GameHarness::Loaded(scene) && !GameHarness::LoadingScreenShown() && BexoLevelRoomBase::Ins; }))
            return nullptr;
        return BexoLevelRoomBase::Ins.get();
    }

    /// Lets the autoplayer play until the win popup, noting how far the camera scrolled under a
    /// dragged object.
    bool PlayToTheWin(autoplay::Autoplayer& player, const std::function<void()>& eachFrame = {}) {
        // Starting from the camera's present place keeps the first frame from adding a jump that
        // never happened.
        float lastX = engine::Camera::main()->transform()->position().x;
        return game.PlayUntilLevelComplete(player, 300, [&] {
            const float x = engine::Camera::main()->transform()->position().x;
            const BexoLevelRoomBase* room = BexoLevelRoomBase::Ins.get();
            // Distances add up without sign, so scrolling there and back does not cancel out: 0 to
            // 1.5 to 0.5 counts as 2.5.
            if (room && room->ItemDragging()) scrolledWhileDragging += std::abs(x - lastX);
            // Updated even when nothing is dragged; otherwise a free camera move would be charged
            // to the next drag.
            lastX = x;
            if (eachFrame) eachFrame();
        });
    }

    void ExpectNoErrorsButTheOfflineOnes() {
        // Offline, the remote configuration's fetch fails; the booster buttons log their own line.
        for (const engine::LogLine& line : log.Lines())
            if (line.level == engine::LogLevel::Error && line.text.find("FetchComplete") == std::string::npos &&
                line.text.find("IEAsyncWaitFirstUnlock") == std::string::npos)
                ADD_FAILURE() << line.text;
    }

    // Declared before game, so the capture exists when the harness is built and is destroyed after
    // it.
    engine::LogCapture log;
    GameHarness game;
    float scrolledWhileDragging = 0;
};

TEST_F(BexoStrategyTest, SantoriniIsWonThroughTouchesThroughBothHalvesScrollingAtTheEdgesWhileCarrying) {
    // A failed start and a room of another type both end as null here, so the one assertion below
    // covers both.
    auto* room = dynamic_cast<LevelSantorini*>(StartRoom(content::kSantoriniScene));
    ASSERT_NE(room, nullptr);
    autoplay::Autoplayer player(7);
    ASSERT_TRUE(PlayToTheWin(player));
    ASSERT_NE(player.Current(), nullptr);
    EXPECT_STREQ(player.Current()->Name(), "bexo");
    for (const auto& item : room->items) EXPECT_TRUE(item->IsCorrect()) << item->gameObject()->name();
    EXPECT_TRUE(room->baseRoomPhase2->activeSelf());
    for (const auto& box : room->boxes) EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_EQ(room->currentStep, 1);
    // Holders lie beyond both edges of each half's first view.
    EXPECT_GT(scrolledWhileDragging, 4);
    EXPECT_EQ(room->gameState().state, GameState::End);
    ExpectNoErrorsButTheOfflineOnes();
}

TEST_F(BexoStrategyTest, ThePoolPartyIsWonThroughTouchesToItsPartySound) {
    auto* room = dynamic_cast<Level501*>(StartRoom(content::kLevel501Scene));
    ASSERT_NE(room, nullptr);
    bool partyDuringTheEnd = false;
    autoplay::Autoplayer player(3);
    ASSERT_TRUE(PlayToTheWin(player, [&] {
        // One playing frame in PrepairEnd is enough. It has to be caught during play, because the
        // sound is expected to be silent again once the win popup is up.
        if (room->gameState().state == GameState::PrepairEnd) partyDuringTheEnd = partyDuringTheEnd || room->asPoolParty->isPlaying();
    }));
    for (const auto& item : room->items) EXPECT_TRUE(item->IsCorrect()) << item->gameObject()->name();
    EXPECT_TRUE(partyDuringTheEnd);
    EXPECT_FALSE(room->asPoolParty->isPlaying());
    EXPECT_GT(scrolledWhileDragging, 4);
    ExpectNoErrorsButTheOfflineOnes();
}

TEST(BexoStrategy, TheSameSeedPlaysTheSameOrder) {
    std::vector<std::string> orders[2];
    for (std::vector<std::string>& order : orders) {
        // Each pass gets its own harness, gone before the next begins, while the order lists
        // outlive both and stay valid for the callbacks.
        GameHarness run;
        for (const char* flag : {"UnlockFreezeTime", "UnlockMoveTarget", "UnlockCompass"}) engine::Prefs::SetInt(flag, 1);
        ASSERT_TRUE(run.BootToMenu());
        content::PlayRoomOnTheMap(*content::MapLevelOfScene(content::kLevel501Scene));
        ASSERT_TRUE(run.StepUntil([] { return BexoLevelRoomBase::Ins && GameHarness::Loaded(content::kLevel501Scene); }));
        // Subscribed before the player exists, so the first placement is recorded too.
        for (const auto& item : BexoLevelRoomBase::Ins->items)
            item->OnFinish.Add([&order](BexoRoomItemBase* placed) { order.push_back(placed->gameObject()->name()); });
        autoplay::Autoplayer player(11);
        ASSERT_TRUE(run.PlayUntilLevelComplete(player, 300));
    }
    // Without the size check, two empty lists would pass as the same order.
    EXPECT_EQ(orders[0].size(), 9u);
    EXPECT_EQ(orders[0], orders[1]);
}

}  // namespace
}  // namespace game
