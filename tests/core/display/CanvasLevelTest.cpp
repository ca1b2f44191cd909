/*
 * Drives a level room through its states and checks what the in-level display does in answer:
 * which parts are visible, what the clock, star counter and progress bar show, and which popups
 * open. A test that needs a room builds its own LevelWorld, starts a level, moves it on with
 * Ready, Touch, Play or direct calls on the room, and then reads the parts through w.ui(). Time
 * passes when the test steps the world, so the waits are chosen to fall before or after the end of
 * an animation. Button presses are made by invoking onClick, and popups are collected in w.popups
 * once SettlePopups has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "core/display/ProgressUI.h"
#include "core/display/StarFlyController.h"
#include "core/levelmap/LevelManager.h"
#include "engine/app/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/core/level/LevelWorld.h"
#include "ui/popups/DialogCanvas.h"

namespace game {
namespace {

using testing::LevelWorld;
using testing::LevelOptions;

bool Shown(const engine::GameObject* go) { return go->activeSelf(); }
bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }

// Walks the roots of the scenes that hold objects. The visitor returns true for a match too, so
// that the walk goes on and counts the rest.
int CountObjectsNamed(const std::string& name) {
    int count = 0;
    for (auto* scene : engine::ObjectWorld::Current().Scenes().AllWithObjects())
        for (auto* root : scene->roots)
            root->VisitHierarchy(true, [&](const engine::GameObject* go) {
                count += go->name() == name ? 1 : 0;
                return true;
            });
    return count;
}

// Fractions are dropped, not rounded: 247.9 is 4 * 60 + 7, and 59.9 stays at 00:59. Minutes don't
// roll over into hours, so 6000 seconds read 100:00.
TEST(LevelClockText, WholeSecondsAsMinutesAndSeconds) {
    const std::vector<std::pair<float, std::string>> cases{
        {247.9f, "04:07"}, {6000, "100:00"}, {59.9f, "00:59"}, {0.4f, "00:00"}, {60, "01:00"}, {0, "00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ProgressUI::FormatClock(seconds), text) << seconds;
}

TEST(LevelClockText, WrittenAtTheEndOfEveryPlayingFrameAndRevealedOnce) {
    LevelWorld w;
    w.StartLevel(3);
    ProgressUI& progress = w.ui().progressUI;
    w.Ready();
    w.world.Step();
    // Being ready isn't enough to show the clock, even after a frame. The first touch reveals it.
    EXPECT_FALSE(Shown(progress.gobTime));
    w.Touch();
    EXPECT_TRUE(Shown(progress.gobTime));
    EXPECT_TRUE(progress.isShowTiming);
    // Long enough for the fade-in to finish, so the text is fully opaque.
    w.world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(progress.txtTimeGamePlay->alpha(), 1);
    for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{
             {247.9f, "04:07"}, {6000, "100:00"}, {59.9f, "00:59"}, {0.4f, "00:00"}}) {
        w.room().gameState().levelTime = seconds;
        // A frame of zero length refreshes the text without moving levelTime, so the clock shows
        // exactly the value set above.
        w.world.Step(0);
        EXPECT_EQ(progress.txtTimeGamePlay->text, text) << seconds;
    }
    // Outside Playing the text keeps its value.
    w.room().gameState().levelTime = 125;
    w.world.Step(0);
    w.room().CallPause();
    w.room().gameState().levelTime = 30;
    w.world.Step();
    // 125 seconds were written while Playing. The 30 set after the pause never reaches the text.
    EXPECT_EQ(progress.txtTimeGamePlay->text, "02:05");
}

TEST(LevelClockText, NoClockInTheHomeRoomOrOutsideChapterOne) {
    {
        LevelWorld w;
        w.StartLevel(0);
        w.Play();
        w.world.StepSeconds(1);
        EXPECT_FALSE(Shown(w.ui().progressUI.gobTime));
        EXPECT_FALSE(Shown(w.ui().progressUI.gobProgress));
    }
    {
        LevelWorld w;
        // This room has a time limit of its own, so the missing clock below comes from the chapter
        // and not from a lack of time to show. The progress bar does appear in chapter 2.
        w.world.app().scenes().Register("Room2", 9, [] {
            engine::GameObject::Create("Room")->AddComponent<testing::TestRoom>()->timeLimitTemp = 100;
        });
        // Both are set before the scene loads, so the room starts with them in place.
        LevelManager::chapterCurrent = 2;
        LevelManager::levelCurrent = 1;
        engine::SceneManager::LoadScene("Room2");
        w.world.StepSeconds(0.5);
        w.Play();
        w.world.StepSeconds(1);
        EXPECT_EQ(w.state(), GameState::Playing);
        EXPECT_FALSE(Shown(w.ui().progressUI.gobTime));
        EXPECT_TRUE(Shown(w.ui().progressUI.gobProgress));
    }
}

TEST(LevelDisplay, ShownAtTheFirstReadyPlayOnly) {
    LevelWorld w;
    w.StartLevel(3);
    LevelUI& ui = w.ui();
    EXPECT_FALSE(Shown(ui.btnPause));
    // Cleared so that the count below covers only what Ready() logs.
    w.log.Clear();
    w.Ready();
    EXPECT_EQ(w.log.Count("ActiveUI"), 1u);
    for (const engine::Component* part :
         std::initializer_list<const engine::Component*>{ui.btnPause.get(), ui.zoomUI.btnZoom.get(), ui.boosterMoveTarget.cvg.get(),
                                                         ui.boosterFreezeTime.cvg.get(), ui.boosterCompass.cvg.get()})
        EXPECT_TRUE(Shown(part)) << part->name();
    EXPECT_TRUE(Shown(ui.starCurrentUIInGame.gobStarCurrency));
    EXPECT_FALSE(Shown(ui.progressUI.gobProgress));
    // The display is hidden by hand and made ready again. The parts stay hidden and "ActiveUI" is
    // still logged once, so a second ready state doesn't reveal them.
    CanvasLevel::HidenUI();
    w.Ready();
    EXPECT_FALSE(Shown(ui.btnPause));
    EXPECT_EQ(w.log.Count("ActiveUI"), 1u);
}

TEST(LevelDisplay, TheHomeRoomTutorialShowsNothing) {
    LevelWorld w;
    w.StartLevel(0);
    // Set before Play(), since the display decides at the ready state whether to show its parts.
    LevelManager::ins->isLevelTutorial = true;
    w.Play();
    EXPECT_FALSE(Shown(w.ui().btnPause));
    EXPECT_FALSE(w.display().isListenedReady);
}

// At the same point level 3 shows all three boosters. Here only the pause button comes up.
TEST(LevelDisplay, LevelOneKeepsTheBoostersHiddenUntilTwoLevelsAreCompleted) {
    LevelWorld w;
    w.StartLevel(1);
    w.Ready();
    EXPECT_TRUE(Shown(w.ui().btnPause));
    EXPECT_FALSE(Shown(w.ui().boosterMoveTarget.cvg));
    EXPECT_FALSE(Shown(w.ui().boosterFreezeTime.cvg));
    EXPECT_FALSE(Shown(w.ui().boosterCompass.cvg));
}

TEST(LevelDisplay, PlayingShowsTheProgressBarAndTheEndHidesEverything) {
    LevelWorld w;
    w.StartLevel(3);
    w.Play();
    EXPECT_TRUE(Shown(w.ui().progressUI.gobProgress));
    EXPECT_TRUE(w.ui().isActiveProgress);
    // The unary plus turns each lambda into a plain function pointer. Without it the three have
    // different types and can't share one list. The states are entered one after another, with no
    // return to Playing in between.
    for (auto enter : {+[](LevelRoomBase& r) { r.CallBooster(CurrencyType::BoosterFrozenTime); },
                       +[](LevelRoomBase& r) { r.CallPause(); }, +[](LevelRoomBase& r) { r.CallGameTimeOut(); }}) {
        enter(w.room());
        EXPECT_TRUE(Shown(w.ui().btnPause));
    }
    w.room().CallGameLose();
    for (const engine::GameObject* part :
         {w.ui().btnPause->gameObject(), w.ui().zoomUI.btnZoom->gameObject(), w.ui().progressUI.gobProgress.get(),
          w.ui().progressUI.gobTime.get(), w.ui().starCurrentUIInGame.gobStarCurrency.get(),
          w.ui().boosterCompass.cvg->gameObject(), w.ui().removeAdsUI.btnRemoveAds->gameObject()})
        EXPECT_FALSE(Shown(part)) << part->name();
    // Both flags outlive the hiding: they tell that the part has been revealed, not that it is
    // visible now.
    EXPECT_TRUE(w.ui().isActiveProgress);
    EXPECT_TRUE(w.ui().progressUI.isShowTiming);
}

TEST(LevelDisplay, TheProgressBarTweensToEachFractionInATenthOfASecond) {
    LevelWorld w;
    w.StartLevel(3);
    engine::Image& fill = *w.ui().progressUI.imgProcessing;
    EXPECT_EQ(fill.fillAmount(), 0);
    w.room().CallUpdateProgess(0.5f);
    // Half of the tenth of a second, so the bar must be under way but short of 0.5.
    w.world.Step(0.05);
    EXPECT_GT(fill.fillAmount(), 0.1f);
    EXPECT_LT(fill.fillAmount(), 0.5f);
    // A new fraction replaces the running tween, from where the bar stands.
    w.room().CallUpdateProgess(0.2f);
    // Twice the tween's length. Had the first tween kept running, the bar would be pulled towards
    // 0.5 instead of resting at 0.2.
    w.world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.2f);
}

TEST(LevelPauseButton, OpensThePausePopupOnlyWhileTheRoomIsPlaying) {
    // One press of the pause button: reach brings the room to the state, duration is then forced
    // on it, and opens tells whether the popup must appear.
    struct Case {
        const char* name;
        int32_t level;
        void (*reach)(LevelWorld&);
        float duration;
        bool opens;
    };
    // Refused states use a duration of 5 so that the first-second rule can't be the reason for the
    // refusal. That rule holds back levels 2, 4 and 6 but not 3 or 5, and it ends at exactly 1
    // second: 0.9 is refused, 1 opens.
    const std::vector<Case> cases{
        {"Loading", 3, [](LevelWorld&) {}, 5, false},
        {"ReadyPlay", 3, [](LevelWorld& w) { w.Ready(); }, 5, false},
        {"Playing", 3, [](LevelWorld& w) { w.Play(); }, 0, true},
        {"FreezeTime", 3, [](LevelWorld& w) { w.Play(), w.room().CallBooster(CurrencyType::BoosterFrozenTime); }, 0, true},
        {"Pause", 3, [](LevelWorld& w) { w.Play(), w.room().CallPause(); }, 5, false},
        {"TimeOut", 3, [](LevelWorld& w) { w.Play(), w.room().CallGameTimeOut(); }, 5, false},
        {"PrepairEnd", 3, [](LevelWorld& w) { w.Play(), w.room().PrepareGameWin(); }, 5, false},
        {"End", 3, [](LevelWorld& w) { w.Play(), w.room().CallGameWin(); }, 5, false},
        {"level 2 in its first second", 2, [](LevelWorld& w) { w.Play(); }, 0.9f, false},
        {"level 2 after a second", 2, [](LevelWorld& w) { w.Play(); }, 1, true},
        {"level 4 in its first second", 4, [](LevelWorld& w) { w.Play(); }, 0.5f, false},
        {"level 6 in its first second", 6, [](LevelWorld& w) { w.Play(); }, 0.5f, false},
        {"level 5 in its first second", 5, [](LevelWorld& w) { w.Play(); }, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelWorld w;
        w.StartLevel(c.level);
        c.reach(w);
        w.SettlePopups();
        // Drops the popups that reaching the state may have opened, so the count below belongs to
        // the press alone.
        w.popups.clear();
        // Overwritten after reach, because getting to the state may itself have moved the
        // duration.
        w.room().gameState().duration = c.duration;
        w.ui().btnPause->onClick.Invoke();
        w.SettlePopups();
        EXPECT_EQ(w.Opened("PopupPause"), c.opens ? 1 : 0);
        if (c.opens) {
            // any_cast needs the exact type, so this also fixes the popup's first argument as an
            // int32_t level number.
            EXPECT_EQ(std::any_cast<int32_t>(w.popups.at(0).args.at(0)), c.level);
        }
    }
}

TEST(LevelPauseButton, LogsTheLevelAndStateOfEveryPressItAccepts) {
    LevelWorld w;
    w.StartLevel(3);
    w.Play();
    w.ui().btnPause->onClick.Invoke();
    // The state in the line is the one at the moment of the press, before the pause takes hold.
    EXPECT_EQ(w.log.Count(" PauseClick : 3 : Playing"), 1u);
}

TEST(LevelZoomButton, ZoomsTheOtherWayAndShowsTheOtherPicture) {
    LevelWorld w;
    w.StartLevel(3);
    ZoomUI& zoom = w.ui().zoomUI;
    zoom.btnZoom->onClick.Invoke();
    EXPECT_EQ(w.room().zoomIns, 1);
    EXPECT_EQ(zoom.imgZoom->sprite, zoom.sprZoomOut);
    // Set by hand so that the next press finds the camera zoomed in. The direction depends on this
    // flag, and the picture shows what the following press would do.
    w.room().isCameraZoomIn = true;
    zoom.btnZoom->onClick.Invoke();
    EXPECT_EQ(w.room().zoomOuts, 1);
    EXPECT_EQ(zoom.imgZoom->sprite, zoom.sprZoomIn);
}

TEST(LevelRemoveAdsButton, PausesTheRoomAndResumesItWhenThePopupCloses) {
    LevelWorld w;
    w.StartLevel(3);
    w.Play();
    EXPECT_TRUE(Shown(w.ui().removeAdsUI.btnRemoveAds));
    w.ui().removeAdsUI.btnRemoveAds->onClick.Invoke();
    EXPECT_EQ(w.state(), GameState::Pause);
    w.SettlePopups();
    ASSERT_EQ(w.Opened("PopupRemoveAds"), 1);
    // The popup's first argument is the action to run on closing. Calling it stands in for the
    // player closing the popup, and it must bring the room back from Pause.
    std::any_cast<engine::Action<>>(w.popups.at(0).args.at(0))();
    EXPECT_EQ(w.state(), GameState::Playing);
}

TEST(LevelRemoveAdsButton, NeverShownOnceAdsAreRemovedAndAStalePressOnlyHidesIt) {
    // In this mode ads count as removed, so the button stays hidden from the start.
    LevelWorld w({.cheatMode = CheatMode::CheatTester});
    w.StartLevel(3);
    w.Play();
    EXPECT_FALSE(Shown(w.ui().removeAdsUI.btnRemoveAds));
    // Forces the button visible to imitate one left over from before the ads were removed.
    // Pressing it must neither pause the room nor open the popup.
    w.ui().removeAdsUI.btnRemoveAds->gameObject()->SetActive(true);
    w.ui().removeAdsUI.btnRemoveAds->onClick.Invoke();
    EXPECT_FALSE(Shown(w.ui().removeAdsUI.btnRemoveAds));
    EXPECT_EQ(w.state(), GameState::Playing);
    w.SettlePopups();
    EXPECT_EQ(w.Opened("PopupRemoveAds"), 0);
}

TEST(LevelMarketingToggle, HidesAndShowsAllButTheProgressBarAndTheClock) {
    LevelWorld w({.cheatMode = CheatMode::CheatForMKT});
    w.StartLevel(3);
    w.Play();
    CanvasLevel& display = w.display();
    // The first press hides the display and the second brings it back, with isActiveUI following
    // along.
    display.ButtonHideVisibleMKT();
    EXPECT_FALSE(Shown(w.ui().btnPause));
    EXPECT_FALSE(display.isActiveUI);
    display.ButtonHideVisibleMKT();
    EXPECT_TRUE(Shown(w.ui().btnPause));
    EXPECT_TRUE(Shown(w.ui().zoomUI.btnZoom));
    EXPECT_TRUE(Shown(w.ui().boosterFreezeTime.cvg));
    EXPECT_TRUE(Shown(w.ui().starCurrentUIInGame.gobStarCurrency));
    // The second press leaves these off, so a level under way comes back without its bar and
    // clock.
    EXPECT_FALSE(Shown(w.ui().progressUI.gobProgress));
    EXPECT_FALSE(Shown(w.ui().progressUI.gobTime));
    EXPECT_FALSE(Shown(w.ui().removeAdsUI.btnRemoveAds));
}

TEST(LevelMarketingToggle, DoesNothingInOtherBuilds) {
    // Default options, so the marketing mode is off and the call must leave both the parts and
    // isActiveUI alone.
    LevelWorld w;
    w.StartLevel(3);
    w.Play();
    w.display().ButtonHideVisibleMKT();
    EXPECT_TRUE(Shown(w.ui().btnPause));
    EXPECT_TRUE(w.display().isActiveUI);
}

TEST(LevelStarCounter, TheNumberChangesWhenTheIconsPunchEnds) {
    LevelWorld w;
    w.StartLevel(3);
    w.Play();
    engine::Text& text = *w.ui().starCurrentUIInGame.txtStar;
    EXPECT_EQ(text.text, "0");
    LevelManager::ins->starTempAddByLevel = 4;
    w.display().UpdateStarNumber();
    LevelManager::ins->starTempAddByLevel = 9;  // read at the refresh, not when it lands
    // At 0.15 seconds the icon's punch is still running and the old number stands. By 0.25 it has
    // ended and the 4 read at the refresh appears, not the 9 set later.
    w.world.StepSeconds(0.15);
    EXPECT_EQ(text.text, "0");
    w.world.StepSeconds(0.1);
    EXPECT_EQ(text.text, "4");
}

TEST(LevelStarCounter, EveryCollectionFliesOneStarThatRefreshesTheCounterWhenItLands) {
    LevelWorld w;
    w.StartLevel(3);
    w.Play();
    // Three collections of 3 stars each: one flying object per collection makes 3, while the
    // counter ends at 9.
    for (int i = 0; i < 3; ++i) w.room().CallCollectStar({static_cast<float>(i), 0}, 3);
    w.world.StepFrames(3);
    EXPECT_EQ(CountObjectsNamed("StarRewardFlyVFX"), 3);
    // Enough time for the flights to land and their objects to be removed.
    w.world.StepSeconds(1.5);
    EXPECT_EQ(CountObjectsNamed("StarRewardFlyVFX"), 0);
    EXPECT_EQ(w.ui().starCurrentUIInGame.txtStar->text, "9");
}

TEST(LevelStarFlight, ConvertsRoomPointsWithIntegerHalvesOfTheScreen) {
    LevelWorld w;
    // Odd sizes show the integer halves: 1081 / 2 is 540 and 1921 / 2 is 960, where real division
    // would give 540.5 and 960.5.
    engine::Screen::SetResolution(1081, 1921);
    engine::Camera* camera = engine::Camera::main();
    // Moved off the origin so that the conversion has to subtract the camera's position.
    camera->transform()->SetPosition({2, 3, -10});
    const float half = camera->orthographicSize;
    const float aspect = camera->aspect();
    // The orthographic size is half the view's height, and times the aspect it is half the width.
    // This point is therefore the top right corner of the view, and the camera's own position maps
    // to zero.
    const engine::Vector2 corner = StarFlyController::ConverPostToAnchorPos({2 + half * aspect, 3 + half});
    EXPECT_FLOAT_EQ(corner.x, 540);
    EXPECT_FLOAT_EQ(corner.y, 960);
    const engine::Vector2 centre = StarFlyController::ConverPostToAnchorPos({2, 3});
    EXPECT_FLOAT_EQ(centre.x, 0);
    EXPECT_FLOAT_EQ(centre.y, 0);
}

TEST(LevelDisplayDispatch, IgnoresCurrenciesItDoesNotHandle) {
    LevelWorld w;
    w.StartLevel(4);
    w.Play();
    CanvasLevel& display = w.display();
    // Neither currency may start a booster by accident. The compass, which is handled, does start.
    display.StartBoosterByUser(CurrencyType::BoosterHint);
    display.StartBoosterByUser(CurrencyType::Gold);
    EXPECT_FALSE(w.ui().boosterCompass.isBoosterRunning);
    display.StartBoosterByUser(CurrencyType::BoosterCompass);
    EXPECT_TRUE(w.ui().boosterCompass.isBoosterRunning);
    // Ending one booster must not stop another that is running.
    display.EndBoosterByGamePlay(CurrencyType::BoosterFrozenTime);
    EXPECT_TRUE(w.ui().boosterCompass.isBoosterRunning);
    display.BoosterFly(CurrencyType::Gold, {0, 0});
    display.RefreshUIBooster(CurrencyType::Star);
    // Currencies without a matching part are passed over quietly, with no error logged.
    EXPECT_EQ(w.log.CountLevel(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game
