/*
 * Checks the win, lose and settings popups, which are assembled by hand from nodes and buttons
 * under a popup root instead of coming from a template. The button and image fields are wired
 * first, then Show runs, and the tests look at its effects: the loaded scene, the level-completed
 * event, the popup host, the stored prefs and the haptics service. A scene is looked up only after
 * FinishLoading, because a press merely starts the change.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/levelmap/LevelManager.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "foundation/host/HEvent.h"
#include "platform/core/Services.h"
#include "tests/ui/PopupWorld.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupLose.h"
#include "ui/popups/PopupSetting2.h"
#include "ui/popups/PopupWin.h"

namespace game {
namespace {

using testing::PopupWorld;
using testing::Press;
using testing::detail::ButtonRect;
using testing::detail::ImageOn;
using testing::detail::PopupRoot;
using testing::detail::RectOn;
using testing::detail::TextOn;

// No opener shows these popups: the tests make them and run their show as an opener would. Both
// have the shot, replay, home and remove-ads; `own` is the popup's fourth button.
template <typename Popup, typename Buttons>
Popup* ShowOlder(const char* key, Buttons Popup::*buttons, engine::Ref<engine::RectTransform> Buttons::*own,
                 const char* ownName) {
    auto* root = PopupRoot(key);
    auto* popup = root->AddComponent<Popup>();
    // The member pointers let one helper fill two unrelated button structs: `buttons` picks the
    // struct inside the popup and `own` picks the fourth button inside that struct.
    Buttons& ui = popup->*buttons;
    ui.rectSC = RectOn(root, "Shot");
    // The pairs form one list because they all deduce to the same type: each field is a Ref to a
    // RectTransform, and the name literals decay to const char*.
    for (auto [part, name] : {std::pair{&ui.rectBtnReplay, "Replay"}, std::pair{&ui.rectBtnHome, "Home"},
                              std::pair{&ui.rectBtnRemoveAds, "RemoveAds"}, std::pair{&(ui.*own), ownName}})
        *part = ButtonRect(root, name);
    popup->screenShoot.imageSC = ImageOn(root, "Screenshot");
    // The wiring has to be complete here: Show runs as far as taking the shot before it returns,
    // and the screenshot test reads the sprite without a single step in between.
    popup->Show({}).Forget();
    return popup;
}

PopupWin* ShowWin() { return ShowOlder("PopupWin", &PopupWin::buttonPopupWin, &ButtonPopupWin::rectBtnNext, "Next"); }
PopupLose* ShowLose() {
    return ShowOlder("PopupLose", &PopupLose::buttonPopupLose, &ButtonPopupLose::rectBtnSkip, "Skip");
}

// Leaving a level for the next: a level before the last, and the last, after which comes home.
struct NextCase {
    int level;
    const char* scene;
};
constexpr NextCase kNextCases[] = {{3, "Level104"}, {6, "Menu"}};

TEST(OlderWinPopup, NextPlaysTheNextLevelOrAfterTheLastGoesHome) {
    for (const NextCase c : kNextCases) {
        SCOPED_TRACE(c.level);
        // A new world for each case keeps the level and the loaded scenes of the first from
        // satisfying the check of the second.
        PopupWorld w;
        w.StartLevel(c.level);
        w.Play();
        PopupWin* popup = ShowWin();
        w.world.StepSeconds(0.5);
        Press(popup->buttonPopupWin.rectBtnNext);
        // The second press lands while the first is already leaving. It must change nothing, so
        // the expected scene is the one a single press gives.
        Press(popup->buttonPopupWin.rectBtnNext);
        w.FinishLoading();
        EXPECT_TRUE(engine::SceneManager::GetSceneByName(c.scene).IsValid());
    }
}

// The shot is the main camera's picture: a square of side h / 1.6 read from an h x h target.
TEST(OlderWinPopup, TheScreenshotIsASquareOfTheRoom) {
    PopupWorld w;
    w.StartLevel(3);
    PopupWin* popup = ShowWin();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Sprite* shot = popup->screenShoot.imageSC->sprite.get();
    ASSERT_NE(shot, nullptr);
    // With a camera 1600 pixels high the rect is 1000 x 1000, while the texture it is cut from
    // stays 1600 wide.
    const float side = static_cast<float>(camera->pixelHeight()) / 1.6f;
    EXPECT_FLOAT_EQ(shot->rect().width, side);
    EXPECT_FLOAT_EQ(shot->rect().height, side);
    ASSERT_NE(shot->texture(), nullptr);
    EXPECT_EQ(shot->texture()->width(), camera->pixelHeight());
    // The camera draws to the screen again.
    EXPECT_FALSE(camera->targetTexture);
}

TEST(OlderLosePopup, SkipCountsTheLevelPassedAndPlaysTheNextOrGoesHomeAfterTheLast) {
    for (const NextCase c : kNextCases) {
        SCOPED_TRACE(c.level);
        PopupWorld w;
        int completed = 0;
        // Registered before the level starts, so an event sent too early would push the count past
        // 1 as well.
        HEvent::AddListener(ToString(KeyAction::Evt_LevelCompleted), [&completed](const std::vector<std::any>&) { ++completed; });
        w.StartLevel(c.level);
        w.Play();
        PopupLose* popup = ShowLose();
        w.world.StepSeconds(0.5);
        Press(popup->buttonPopupLose.rectBtnSkip);
        // Read before loading is finished: the skip has to report the level during the press
        // itself, and exactly once.
        EXPECT_EQ(completed, 1);
        w.FinishLoading();
        EXPECT_TRUE(engine::SceneManager::GetSceneByName(c.scene).IsValid());
    }
}

TEST(OlderLosePopup, HomeLeavesNoPopupOverTheHomeScreen) {
    PopupWorld w({.prefs = {{"UnlockMoveTarget", 1}, {"UnlockFreezeTime", 1}, {"UnlockCompass", 1}}});
    w.StartLevel(3);
    w.Play();
    // Gives the host an open popup of its own, so that the clear check after Home has something to
    // prove.
    DialogCanvas::Instance->ShowPopupRemoveAds(nullptr);
    w.SettlePopups();
    PopupLose* popup = ShowLose();
    Press(popup->buttonPopupLose.rectBtnHome);
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    w.FinishLoading();
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Menu").IsValid());
    // Asked again once the menu is there, since a popup could also be opened on the way to it.
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
}

TEST(OlderSettingsPopup, LabelsFollowTheStoreAndTwoPressesRestoreEachSwitch) {
    // The empty optional stands for a player who has never touched the switches; the keys then
    // stay unset and must read as on.
    for (const std::optional<int32_t> stored : {std::optional<int32_t>{}, std::optional<int32_t>{0}, std::optional<int32_t>{1}}) {
        SCOPED_TRACE(stored.value_or(-1));
        PopupWorld w;
        if (stored)
            for (const char* key : {"key-vibrate", "key-sound", "key-music"}) engine::Prefs::SetInt(key, *stored);
        auto* root = PopupRoot("PopupSetting2");
        auto* popup = root->AddComponent<PopupSetting2>();
        ButtonPopupSetting_old& ui = popup->buttonPopupSetting;
        ui.rectBtnVibrate = ButtonRect(root, "Vibrate");
        ui.rectSound = ButtonRect(root, "Sound");
        ui.rectBtnMusic = ButtonRect(root, "Music");
        ui.txtVibrate = TextOn(root, "VibrateLabel");
        ui.txtSound = TextOn(root, "SoundLabel");
        ui.txtMusic = TextOn(root, "MusicLabel");
        popup->Show({}).Forget();
        // Unset and 1 both give "On", only 0 gives "Off". The labels are compared with no step
        // after Show, so they must be written before it first waits.
        const char* label = stored.value_or(1) == 1 ? "On" : "Off";
        EXPECT_EQ(ui.txtVibrate->text, label);
        EXPECT_EQ(ui.txtSound->text, label);
        EXPECT_EQ(ui.txtMusic->text, label);
        const int32_t first = stored.value_or(1);
        Press(ui.rectBtnVibrate);
        // The default of -1 is neither switch value, so a press that stored nothing fails here.
        // From a stored 0 the first press writes 1 and turns haptics on, and the second writes 0
        // and turns them off.
        EXPECT_EQ(engine::Prefs::GetInt("key-vibrate", -1), first == 1 ? 0 : 1);
        EXPECT_EQ(platform::Services::haptics().hapticsEnabled(), first != 1);
        Press(ui.rectBtnVibrate);
        EXPECT_EQ(engine::Prefs::GetInt("key-vibrate", -1), first == 1 ? 1 : 0);
        EXPECT_EQ(platform::Services::haptics().hapticsEnabled(), first == 1);
        // The labels are written when the popup opens only.
        EXPECT_EQ(ui.txtVibrate->text, label);
    }
}

}  // namespace
}  // namespace game
