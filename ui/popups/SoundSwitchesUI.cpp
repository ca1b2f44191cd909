/*
 * Keeps three on/off settings in step across the store, the button images and the devices they
 * control. SetupSwitches shows the stored values and wires the presses; each press works out the
 * new value from the store, not from the image, then applies, saves and shows it. The keys are
 * instance fields, while reading and flipping are static, so other code can ask for a switch
 * without a popup.
 */
#include "ui/popups/SoundSwitchesUI.h"

#include "engine/storage/Prefs.h"
#include "foundation/audio/AudioManager.h"
#include "platform/core/Services.h"
#include "ui/popups/PopupAnim.h"

namespace game {

using popup_anim::Wire;

namespace {

// Saved at once, so a change does not wait for some later save to reach the disk.
void Store(const std::string& key, int32_t value) {
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Save();
}

}  // namespace

// The default of 1 means that the first press on a switch never stored before writes 0.
int32_t SoundSwitchesUI::Stored(const std::string& key) { return engine::Prefs::GetInt(key, 1); }

void SoundSwitchesUI::ApplyStoredVibration() {
    // No popup exists at start-up, so a temporary object supplies the default key.
    platform::Services::haptics().SetHapticsEnabled(Stored(SoundSwitchesUI{}.keyVibrate) == 1);
}

void SoundSwitchesUI::ShowState(const engine::Ref<engine::Image>& image, int32_t value) const {
    // Any value but 1 shows as off, which agrees with Flipped: a stored 7 looks off, and a press
    // makes it 1.
    if (image) image->sprite = value == 1 ? sprStatusOn : sprStatisOff;
}

void SoundSwitchesUI::SetupSwitches() {
    ShowState(imgStatusVibarate, Stored(keyVibrate));
    ShowState(imgStatusSound, Stored(keySound));
    ShowState(imgStatusMusic, Stored(keyMusic));
    Wire(rectBtnVibrate, engine::Action<>::Bind(this, &SoundSwitchesUI::PressVibrate));
    Wire(rectSound, engine::Action<>::Bind(this, &SoundSwitchesUI::PressSound));
    Wire(rectBtnMusic, engine::Action<>::Bind(this, &SoundSwitchesUI::PressMusic));
}

void SoundSwitchesUI::PressVibrate() {
    const int32_t value = Flipped(keyVibrate);
    Store(keyVibrate, value);
    platform::Services::haptics().SetHapticsEnabled(value == 1);
    ShowState(imgStatusVibarate, value);
}

void SoundSwitchesUI::PressSound() {
    const int32_t value = Flipped(keySound);
    AudioManager::SFXOnOff(value);
    Store(keySound, value);
    ShowState(imgStatusSound, value);
}

void SoundSwitchesUI::PressMusic() {
    const int32_t value = Flipped(keyMusic);
    AudioManager::MusicOnOff(value);
    Store(keyMusic, value);
    ShowState(imgStatusMusic, value);
}

}  // namespace game
