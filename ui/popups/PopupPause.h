#pragma once
// The pause popup (template "PopupPause"): pauses the level while it is open, with the sound,
// music and vibration switches, replay and home (home asks through the give-up popup when the
// level has stars to lose) and, in test builds, the cheat panel. Dismissing it, by its close
// button or the back key, resumes the level exactly once; replay, home and the cheats leave it
// paused for what comes next.

#include <cstdint>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/SoundSwitchesUI.h"

namespace game {

class PopupPause;

struct ButtonPopupPause : SoundSwitchesUI {
    /// The panel with the switches.
    engine::Ref<engine::RectTransform> rectSetting;
    /// With buttons.
    engine::Ref<engine::RectTransform> rectHome;
    engine::Ref<engine::RectTransform> rectReplay;
    engine::Ease easeMoveButton = engine::Ease::OutBack;

    /// Shows the switches and wires every button; `level` is what replay plays.
    void Setup(PopupPause& popup, int32_t level);
    void MoveIn();
    void MoveOut();
    void Replay();
    void Home();

private:
    engine::Task<> ReplayAfterInter();
    engine::Task<> AskGiveUp();

    engine::Ref<PopupPause> popup_;
    int32_t level_ = 0;
};

class PopupPause : public PopupBase {
public:
    ButtonPopupPause buttonPopupPause;
    /// The cheat panel; hidden unless a test build shows it.
    engine::Ref<engine::GameObject> gobCheat;

    /// Args: [level (int32_t)]. Pauses the level, the Pause banner, the set-up and the move in.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// The GamePlay banner, the move out; resumes the level unless the player is leaving it.
    engine::Task<> Close() override;
    /// The close button: the popup stops taking taps and closes as soon as the host takes a close.
    void CallClose();
    void CheatWin();
    void CheatLose();
    void CheatGold();
    void CheatStar();
    void CheatHint();

    /// What comes next leaves the level paused: this popup's close must not resume it.
    void KeepPausedOnClose() { resumeOnClose_ = false; }
    /// Whether a leaving action (replay, home, a cheat) has started.
    [[nodiscard]] bool isLeaving() const { return !resumeOnClose_; }

private:
    engine::Task<> CloseThen(engine::Action<> then);

    bool resumeOnClose_ = true;
};

}  // namespace game
