#pragma once
// The vibration, sound-effect and music switches that the pause and settings popups share. Each is
// an int in the key-value store, 1 on and 0 off, on when absent; a press turns a stored 1 off and
// anything else on, stores and saves it, and passes it on (haptics, sound effects, music).

#include <string>

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

struct SoundSwitchesUI {
    /// With buttons.
    engine::Ref<engine::RectTransform> rectBtnVibrate;
    engine::Ref<engine::RectTransform> rectSound;
    engine::Ref<engine::RectTransform> rectBtnMusic;
    engine::Ref<engine::Image> imgStatusVibarate;
    engine::Ref<engine::Image> imgStatusMusic;
    engine::Ref<engine::Image> imgStatusSound;
    engine::Ref<engine::Sprite> sprStatusOn;
    engine::Ref<engine::Sprite> sprStatisOff;
    std::string keyVibrate = "key-vibrate";
    std::string keySound = "key-sound";
    std::string keyMusic = "key-music";

    /// Shows the stored switches and wires their buttons.
    void SetupSwitches();
    void PressVibrate();
    void PressSound();
    void PressMusic();

    /// The stored switch, 1 when absent.
    [[nodiscard]] static int32_t Stored(const std::string& key);
    /// What a press stores: 0 after a stored 1, else 1.
    [[nodiscard]] static int32_t Flipped(const std::string& key) { return Stored(key) != 1 ? 1 : 0; }
    /// Switches the phone's haptics to the stored "key-vibrate"; the start-up calls it.
    static void ApplyStoredVibration();

private:
    void ShowState(const engine::Ref<engine::Image>& image, int32_t value) const;
};

}  // namespace game
