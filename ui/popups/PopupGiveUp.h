#pragma once
// The give-up popup (template "PopupGiveUp"), over a paused level whose stars leaving would drop:
// give up (the stars are dropped and the home screen loads) or continue. Continuing, by its button,
// the backdrop or the back key, runs the opener's continue action exactly once.

#include <utility>

#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupGiveUp;

struct GiveUpUI {
    /// The question; authored.
    engine::Ref<engine::Text> txtDesc;
    /// The level's stars that giving up drops.
    engine::Ref<engine::Text> txtStarTemp;
    engine::Ref<engine::Button> btnGiveUp;
    engine::Ref<engine::Button> btnClose;
    /// The backdrop: continues too.
    engine::Ref<engine::Button> btnBGContinue;

    /// Shows the stars and wires the buttons; `actContinue` (may be empty) is what continuing runs.
    void Active(PopupGiveUp& popup, engine::Action<> actContinue);
    void GiveUp();
    void Continue();
    /// Takes the continue action out, so that it runs at most once; empty once taken.
    [[nodiscard]] engine::Action<> TakeContinue() { return std::exchange(actContinue_, nullptr); }

private:
    engine::Action<> actContinue_;
    bool leaving_ = false;
};

class PopupGiveUp : public PopupBase {
public:
    GiveUpUI giveUpUI;

    /// The opening of the host's ShowPopupGiveUp: the set-up, then the base show.
    engine::Task<> ShowExtend(engine::Action<> actContinue, std::vector<std::any> args);
    /// The GamePlay banner; a close that nothing else answered (the back key) continues; the base close.
    engine::Task<> Close() override;
    /// Closes the top popup, for a button.
    void CallClose();
};

}  // namespace game
