#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/levelmap/LevelManager.h"
#include "core/startup/SceneLoader.h"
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

void FinishLoading(PopupWorld& w) {
    for (int i = 0; i < 60 && !SceneLoader::ins->isLoading(); ++i) w.world.Step();
    for (int i = 0; i < 600 && SceneLoader::ins->isLoading(); ++i) w.world.Step();
    w.world.StepSeconds(0.5);
}

// No opener shows these popups: the tests make them and run their show as an opener would.
PopupWin* ShowWin() {
    auto* root = PopupRoot("PopupWin");
    auto* popup = root->AddComponent<PopupWin>();
    ButtonPopupWin& ui = popup->buttonPopupWin;
    ui.rectSC = RectOn(root, "Shot");
    for (auto [part, name] : {std::pair{&ui.rectBtnReplay, "Replay"}, std::pair{&ui.rectBtnHome, "Home"},
                              std::pair{&ui.rectBtnRemoveAds, "RemoveAds"}, std::pair{&ui.rectBtnNext, "Next"}})
        *part = ButtonRect(root, name);
    popup->screenShoot.imageSC = ImageOn(root, "Screenshot");
    popup->Show({}).Forget();
    return popup;
}

PopupLose* ShowLose() {
    auto* root = PopupRoot("PopupLose");
    auto* popup = root->AddComponent<PopupLose>();
    ButtonPopupLose& ui = popup->buttonPopupLose;
    ui.rectSC = RectOn(root, "Shot");
    for (auto [part, name] : {std::pair{&ui.rectBtnReplay, "Replay"}, std::pair{&ui.rectBtnHome, "Home"},
                              std::pair{&ui.rectBtnRemoveAds, "RemoveAds"}, std::pair{&ui.rectBtnSkip, "Skip"}})
        *part = ButtonRect(root, name);
    popup->screenShoot.imageSC = ImageOn(root, "Screenshot");
    popup->Show({}).Forget();
    return popup;
}

TEST(OlderWinPopup, NextPlaysTheNextLevelOrAfterTheLastGoesHome) {
    struct Case {
        int level;
        const char* scene;
    };
    for (const Case c : {Case{3, "Level104"}, Case{6, "Menu"}}) {
        SCOPED_TRACE(c.level);
        PopupWorld w;
        w.StartLevel(c.level);
        w.Play();
        PopupWin* popup = ShowWin();
        w.world.StepSeconds(0.5);
        Press(popup->buttonPopupWin.rectBtnNext);
        Press(popup->buttonPopupWin.rectBtnNext);
        FinishLoading(w);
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
    const float side = static_cast<float>(camera->pixelHeight()) / 1.6f;
    EXPECT_FLOAT_EQ(shot->rect().width, side);
    EXPECT_FLOAT_EQ(shot->rect().height, side);
    ASSERT_NE(shot->texture(), nullptr);
    EXPECT_EQ(shot->texture()->width(), camera->pixelHeight());
    // The camera draws to the screen again.
    EXPECT_FALSE(camera->targetTexture);
}

TEST(OlderLosePopup, SkipCountsTheLevelPassedAndPlaysTheNextOrGoesHomeAfterTheLast) {
    struct Case {
        int level;
        const char* scene;
    };
    for (const Case c : {Case{3, "Level104"}, Case{6, "Menu"}}) {
        SCOPED_TRACE(c.level);
        PopupWorld w;
        int completed = 0;
        HEvent::AddListener(ToString(KeyAction::Evt_LevelCompleted), [&completed](const std::vector<std::any>&) { ++completed; });
        w.StartLevel(c.level);
        w.Play();
        PopupLose* popup = ShowLose();
        w.world.StepSeconds(0.5);
        Press(popup->buttonPopupLose.rectBtnSkip);
        EXPECT_EQ(completed, 1);
        FinishLoading(w);
        EXPECT_TRUE(engine::SceneManager::GetSceneByName(c.scene).IsValid());
    }
}

TEST(OlderLosePopup, HomeLeavesNoPopupOverTheHomeScreen) {
    PopupWorld w({.prefs = {{"UnlockMoveTarget", 1}, {"UnlockFreezeTime", 1}, {"UnlockCompass", 1}}});
    w.StartLevel(3);
    w.Play();
    DialogCanvas::Instance->ShowPopupRemoveAds(nullptr);
    w.SettlePopups();
    PopupLose* popup = ShowLose();
    Press(popup->buttonPopupLose.rectBtnHome);
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    FinishLoading(w);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Menu").IsValid());
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
}

TEST(OlderSettingsPopup, LabelsFollowTheStoreAndTwoPressesRestoreEachSwitch) {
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
        const char* label = stored.value_or(1) == 1 ? "On" : "Off";
        EXPECT_EQ(ui.txtVibrate->text, label);
        EXPECT_EQ(ui.txtSound->text, label);
        EXPECT_EQ(ui.txtMusic->text, label);
        const int32_t first = stored.value_or(1);
        Press(ui.rectBtnVibrate);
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
