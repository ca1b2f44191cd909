#pragma once
// The lose popup (template "PopupLevelLose"): after giving up, a retry of the level (its stars no
// longer fly to the chest) or the way home. The back key does not close it: the level behind it
// has ended, and the way on is one of its two buttons.

#include "engine/object/Ref.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupLevelLose;

struct ButtonPopupLevelLose {
    /// With a canvas group.
    engine::Ref<engine::RectTransform> rectTitleFailed;
    /// The mascot, faded in by the intro.
    engine::Ref<engine::SkeletonGraphic> skeWumba;
    /// With buttons.
    engine::Ref<engine::RectTransform> rectButtonRetry;
    engine::Ref<engine::RectTransform> rectButtonHome;
    /// Drops in from above.
    engine::Ref<engine::RectTransform> rectBoxUnpack;

    /// Puts the box above the screen and wires the buttons.
    void Setup(PopupLevelLose& popup);
    /// The intro, on scaled time; ends with the popup.
    engine::Task<> MoveInAsync();
    /// Nothing moves out.
    void MoveOut() {}
    void Retry();
    void Home();

private:
    engine::Ref<PopupLevelLose> popup_;
    // One way out: a second press must not start a second load.
    bool leaving_ = false;
};

class PopupLevelLose : public PopupBase {
public:
    ButtonPopupLevelLose popupLevelLose;

    /// Stops the music, plays the lose sound, the LoseGame banner, the set-up and the intro.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// Starts the base close and completes at once.
    engine::Task<> Close() override;
    [[nodiscard]] bool TakesBackKey() const override { return false; }
};

}  // namespace game
