#pragma once
// Stand-in time-out popup (template "PopupTimeOut"): extra time (saveme_time seconds) for
// saveme_cost_gold gold or for a video, or giving up. No ad network is behind the video button
// here: a press counts as a watched video.

#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupTimeOut : public PopupBase {
public:
    engine::Ref<engine::Button> btnGold;
    engine::Ref<engine::Button> btnFree;
    engine::Ref<engine::Button> btnGiveUp;

    void Awake() override;
    /// Spends the price and takes the extra time; does nothing while the gold is short.
    void OnGold();
    void OnFree();
    void OnGiveUp();

private:
    /// Closes this popup first, so the clock restarts with no popup over the room.
    engine::Task<> SaveMeSuccess();

    // One extra time per popup, however often the buttons are pressed.
    bool isSaving_ = false;
};

}  // namespace game
