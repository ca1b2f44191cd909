/*
 * Checks the in-level display twice: as it is authored, while the room is still loading, and as
 * play brings it up. The fixture boots to the menu, starts the test room and stops as soon as its
 * canvas exists, which leaves the state at Loading for the first test. The second test goes on
 * from there to ReadyPlay and, with a tap, to Playing.
 */
#include <gtest/gtest.h>

#include "content/rooms/LevelTestRoom.h"
#include "core/display/CanvasLevel.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "tests/content/GameHarness.h"

namespace game {
namespace {

using testing::GameHarness;

// Checks what the booster buttons have in common: references set, both border sprites present,
// button and flying icon hidden. Parts that just some boosters have are checked by the caller.
void ExpectBoosterAuthored(const BoosterButton& button) {
    EXPECT_TRUE(button.cvg && button.btn && button.imageIcon && button.gobBoosterExits && button.gobBoosterLock &&
                button.txtBoosterTotal && button.outlineBoosterTotal && button.gobBoosterFly);
    EXPECT_TRUE(button.sprBorderBooster[0] && button.sprBorderBooster[1]);
    EXPECT_FALSE(button.cvg->gameObject()->activeSelf());
    EXPECT_FALSE(button.gobBoosterFly->activeSelf());
}

class LevelUiSceneTest : public ::testing::Test {
protected:
    // The fatal assertions end SetUp early, and googletest then skips the test body, so the tests
    // may use CanvasLevel::ins without checking it.
    void SetUp() override {
        ASSERT_TRUE(game.BootToMenu());
        content::PlayTestRoom();
        // Waits for the canvas and the scene but not for readiness; a longer wait would miss the
        // hidden state that the first test looks at.
        ASSERT_TRUE(game.StepUntil([] { return CanvasLevel::ins && GameHarness::Loaded(content::kTestRoomScene); }));
    }
    GameHarness game;
};

TEST_F(LevelUiSceneTest, EveryPartIsAuthoredHiddenUntilTheRoomIsReady) {
    ASSERT_EQ(GameHarness::RoomState(), GameState::Loading);
    const LevelUI& ui = CanvasLevel::ins->levelUI;
    EXPECT_FALSE(ui.btnPause->gameObject()->activeSelf());
    EXPECT_FALSE(ui.zoomUI.btnZoom->gameObject()->activeSelf());
    EXPECT_FALSE(ui.removeAdsUI.btnRemoveAds->gameObject()->activeSelf());
    EXPECT_FALSE(ui.starCurrentUIInGame.gobStarCurrency->activeSelf());
    EXPECT_FALSE(ui.progressUI.gobProgress->activeSelf());
    EXPECT_FALSE(ui.progressUI.gobTime->activeSelf());
    // The clock's text starts transparent, because it is faded in at the first touch.
    EXPECT_EQ(ui.progressUI.txtTimeGamePlay->color.a, 0);
    EXPECT_EQ(ui.progressUI.imgProcessing->type, engine::Image::Type::Filled);
    EXPECT_EQ(ui.progressUI.imgProcessing->fillAmount(), 0);
    ExpectBoosterAuthored(ui.boosterMoveTarget);
    ExpectBoosterAuthored(ui.boosterFreezeTime);
    ExpectBoosterAuthored(ui.boosterCompass);
    EXPECT_TRUE(ui.boosterFreezeTime.imgFillRefresh && ui.boosterCompass.imgFillRefresh);
    // Fatal, since the lines below go through this reference.
    ASSERT_TRUE(ui.boosterFreezeTime.skeFrozenTime);
    EXPECT_TRUE(ui.boosterFreezeTime.skeFrozenTime->skeletonDataAsset);
    EXPECT_FALSE(ui.boosterFreezeTime.skeFrozenTime->gameObject()->activeSelf());
    EXPECT_TRUE(ui.boosterFreezeTime.outLineTextTimeGamePlay);
    EXPECT_TRUE(ui.zoomUI.sprZoomIn && ui.zoomUI.sprZoomOut && ui.zoomUI.imgZoom);
    EXPECT_TRUE(ui.starCurrentUIInGame.rectStar && ui.starCurrentUIInGame.txtStar);
    EXPECT_TRUE(CanvasLevel::ins->sfxBoosterFirstAppear);
}

TEST_F(LevelUiSceneTest, AtReadyPlayTheDisplayShowsAndAtTheFirstTouchTheClockFadesIn) {
    ASSERT_TRUE(game.StepUntil([] { return GameHarness::RoomState() == GameState::ReadyPlay; }, 5));
    const LevelUI& ui = CanvasLevel::ins->levelUI;
    EXPECT_TRUE(ui.btnPause->gameObject()->activeSelf());
    EXPECT_TRUE(ui.zoomUI.btnZoom->gameObject()->activeSelf());
    EXPECT_TRUE(ui.starCurrentUIInGame.gobStarCurrency->activeSelf());
    // A Final build shows ads, so the remove-ads button is offered.
    EXPECT_TRUE(ui.removeAdsUI.btnRemoveAds->gameObject()->activeSelf());
    // Being ready does not show the clock yet; that takes the touch below.
    EXPECT_FALSE(ui.progressUI.gobTime->activeSelf());
    game.world.Tap({540, 1500});
    ASSERT_EQ(GameHarness::RoomState(), GameState::Playing);
    // Long enough for the fade to reach full alpha, and under a second of play.
    game.world.StepSeconds(0.6);
    EXPECT_TRUE(ui.progressUI.gobProgress->activeSelf());
    EXPECT_TRUE(ui.progressUI.gobTime->activeSelf());
    EXPECT_FLOAT_EQ(ui.progressUI.txtTimeGamePlay->color.a, 1);
    // 1 × 60 + 59 = 119 whole seconds left after about 0.6 s of play.
    EXPECT_EQ(ui.progressUI.txtTimeGamePlay->text, "01:59");
}

}  // namespace
}  // namespace game
