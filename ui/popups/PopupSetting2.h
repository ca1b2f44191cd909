#pragma once
// The older settings popup: the three switches with "On" and "Off" labels, set when it opens.
// No template key or opener names it. Its hold-to-clear control is not built: nothing in the game
// says what a full bar would clear.

#include <any>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/SoundSwitchesUI.h"

namespace game {

struct ButtonPopupSetting_old : SoundSwitchesUI {
    engine::Ref<engine::Text> txtVibrate;
    engine::Ref<engine::Text> txtSound;
    engine::Ref<engine::Text> txtMusic;

    /// Wires the switches and labels each "On" or "Off" from what is stored.
    void Setup();
};

class PopupSetting2 : public PopupBase {
public:
    ButtonPopupSetting_old buttonPopupSetting;

    /// The set-up, then the base show.
    engine::Task<> Show(std::vector<std::any> args) override;
};

}  // namespace game
