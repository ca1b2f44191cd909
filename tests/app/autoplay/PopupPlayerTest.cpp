#include "app/autoplay/PopupPlayer.h"

#include <gtest/gtest.h>

#include <set>

#include "app/autoplay/Autoplayer.h"
#include "content/ContentNames.h"
#include "services/ads/AdsManager.h"
#include "core/data/GameData.h"
#include "tests/content/GameHarness.h"
#include "ui/popups/PopupLevelCompleted.h"
#include "ui/popups/PopupLevelLose.h"
#include "ui/popups/PopupTimeOut.h"

namespace game {
namespace {

using testing::GameHarness;

bool WinPopupOpen() {
    for (const engine::Ref<PopupBase>& popup : DialogCanvas::Instance->stackDialogs)
        if (dynamic_cast<PopupLevelCompleted*>(popup.get())) return true;
    return false;
}

// A player with more than two levels behind them is offered the video claim: over a few seeds the
// autoplayer takes it and the plain claim, and each win pays one claim.
TEST(PopupPlayer, ClaimsTheWinPlainlyOrByTheVideoAsItsSeedPicks) {
    std::set<int32_t> paid;
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        GameHarness game;
        ASSERT_TRUE(game.StartOffMapRoom(content::kTestRoomScene));
        for (const int32_t id : {9001, 9002, 9003})
            if (!GameData::isUnlockLevelID(id)) GameData::UnlockLevelByManual(id);
        // A player who has been playing a while has a video ready.
        ASSERT_TRUE(game.StepUntil(AdsManager::isRewardAvail, 120));
        autoplay::Autoplayer player(seed);
        ASSERT_TRUE(game.PlayUntilLevelComplete(player, 120));
        const int32_t gold = GameData::GetCurrencyCount(CurrencyType::Gold);
        ASSERT_TRUE(game.StepUntil(
            [&] {
                player.Frame();
                return !WinPopupOpen();
            },
            60));
        paid.insert(GameData::GetCurrencyCount(CurrencyType::Gold) - gold);
    }
    // The plain claim pays 10; the video 10 times a multiplier of 2, 3 or 5.
    EXPECT_TRUE(paid.count(10));
    bool video = false;
    for (const int32_t amount : paid) {
        EXPECT_TRUE(amount == 10 || amount == 20 || amount == 30 || amount == 50) << amount;
        video = video || amount > 10;
    }
    EXPECT_TRUE(video);
}

// Five fragments open the gift box; its video claim pays twice over: two boosters and 100 gold.
TEST(PopupPlayer, TheGiftBoxClaimedByVideoPaysTwiceOver) {
    GameHarness game;
    ASSERT_TRUE(game.StartOffMapRoom(content::kTestRoomScene));
    ASSERT_TRUE(game.StepUntil(AdsManager::isRewardAvail, 120));
    GameData::SetCurrency(CurrencyType::GifBoxFragment, 5, "test");
    for (const CurrencyType booster : {CurrencyType::BoosterFrozenTime, CurrencyType::BoosterHint, CurrencyType::BoosterCompass})
        GameData::SetCurrency(booster, 0, "test");
    autoplay::Autoplayer player(1);
    // The autoplayer wins the room; the test takes over at the win popup.
    ASSERT_TRUE(game.PlayUntilLevelComplete(player, 120));
    ButtonPopupLevelCompleted& ui = GameHarness::TopPopup<PopupLevelCompleted>()->btnPopupLevelCompleted;
    ASSERT_TRUE(game.StepUntil([&] { return ui.btnRewardBox->gameObject()->activeInHierarchy(); }, 10));
    game.world.Tap(GameHarness::ScreenOfUi(ui.btnRewardBox->transform()));
    ASSERT_TRUE(game.StepUntil([&] { return ui.btnClaimGiftBoxX2->gameObject()->activeInHierarchy(); }, 10));
    const int32_t gold = GameData::GetCurrencyCount(CurrencyType::Gold);
    game.world.Tap(GameHarness::ScreenOfUi(ui.btnClaimGiftBoxX2->transform()));
    ASSERT_TRUE(game.StepUntil([] { return GameData::GetCurrencyCount(CurrencyType::GifBoxFragment) == 0; }, 30));
    EXPECT_EQ(GameData::GetCurrencyCount(ui.rewardBig), 2);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), gold + 100);
    EXPECT_FALSE(ui.gobRewardPanel->activeSelf());
}

TEST(PopupPlayer, WhenTheClockRunsOutItBuysExtraTimeAndStillWins) {
    GameHarness game;
    ASSERT_TRUE(game.StartOffMapRoom(content::kTestRoomScene));
    ASSERT_TRUE(game.StepUntil(AdsManager::isRewardAvail, 120));
    autoplay::Autoplayer player(1);
    bool timedOut = false;
    bool clockCut = false;
    bool lost = false;
    bool resumed = false;
    ASSERT_TRUE(game.PlayUntilLevelComplete(player, 120, [&] {
        // The clock runs out right after the first touch, before the room can be won.
        if (!clockCut && GameHarness::RoomState() == GameState::Playing) {
            LevelRoomBase::instance->gameState().levelTime = 0.01f;
            clockCut = true;
        }
        timedOut = timedOut || GameHarness::TopPopup<PopupTimeOut>() != nullptr;
        lost = lost || GameHarness::TopPopup<PopupLevelLose>() != nullptr;
        if (timedOut && GameHarness::RoomState() == GameState::Playing) resumed = true;
    }));
    EXPECT_TRUE(timedOut);
    // The room played on after the extra time; it was not given up and retried.
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(lost);
}

}  // namespace
}  // namespace game
