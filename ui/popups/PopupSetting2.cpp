/*
 * Puts "On" or "Off" beside each shared switch when the popup opens, reading the stored values
 * before the base show runs so the labels are right from the first frame shown.
 */
#include "ui/popups/PopupSetting2.h"

namespace game {

namespace {

void Label(const engine::Ref<engine::Text>& text, const std::string& key) {
    if (text) text->text = SoundSwitchesUI::Stored(key) == 1 ? "On" : "Off";
}

}  // namespace

void ButtonPopupSetting_old::Setup() {
    SetupSwitches();
    Label(txtVibrate, keyVibrate);
    Label(txtSound, keySound);
    Label(txtMusic, keyMusic);
}

engine::Task<> PopupSetting2::Show(std::vector<std::any> args) {
    buttonPopupSetting.Setup();
    co_await PopupBase::Show(std::move(args));
}

}  // namespace game
