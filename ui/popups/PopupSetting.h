#pragma once
// The settings popup (template "PopupSetting") of the home screen: the sound, music and vibration
// switches, and the language panel with the fourteen languages, whose choice is stored under
// "keySetLanguage" and switches the texts at once.

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/SoundSwitchesUI.h"

namespace game {

struct ButtonPopupSetting : SoundSwitchesUI {
    /// The panel.
    engine::Ref<engine::RectTransform> rectSetting;
    /// Always hidden: this build restores nothing from the settings.
    engine::Ref<engine::RectTransform> rectBtnRestorePurchse;
    engine::Ease easeMoveButton = engine::Ease::OutBack;

    /// Hides the restore button, shows the switches and wires them.
    void Setup();
    void MoveIn();
    void MoveOut();
};

struct LocalizePanel {
    /// The languages, in the order of the string tables' locales.
    static constexpr int32_t kLanguages = 14;

    engine::Ref<engine::GameObject> gobPanelLanguage;
    engine::Ref<engine::CanvasGroup> cvg;
    std::array<engine::Ref<engine::Button>, kLanguages> btnLanguages;
    /// One mark per language.
    std::array<engine::Ref<engine::Image>, kLanguages> imgStatus;
    /// Element 0: a language not chosen; element 1: the chosen one.
    std::array<engine::Color, 2> colorStatus{engine::Color(1, 1, 1, 0.2f), engine::Color(0.2f, 0.75f, 0.3f)};
    engine::Ref<engine::Button> btnClose;
    std::string keySetLanguage = "keySetLanguage";

    /// Shows the panel with the chosen language marked.
    void Show();
    /// Chooses language `index` (0..13), stores it and fades the panel out.
    void SelectLanguage(int32_t index);

private:
    void Mark(int32_t chosen);
    void Hide();

    bool wired_ = false;
};

class PopupSetting : public PopupBase {
public:
    ButtonPopupSetting buttonPopupSetting;
    LocalizePanel localizePanel;
    /// Opens the language panel.
    engine::Ref<engine::Button> btnLanguage;

    /// The Setting banner, the switches, the panel's move in and the language button.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// The Menu banner, the move out, the base close.
    engine::Task<> Close() override;
    /// Closes the top popup.
    void CallClose();
    void CheatWin();
    void CheatLose();

private:
    void OpenLanguages();
};

}  // namespace game
