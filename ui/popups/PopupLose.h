#pragma once
// The older lose popup: a square screenshot of the room with replay, home, remove-ads and skipping
// the level for a rewarded video. No template key or opener names it. It ignores the back key.

#include <any>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/ButtonRow.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/ScreenShoot.h"

namespace game {

class PopupLose;

struct ButtonPopupLose {
    engine::Ref<engine::RectTransform> rectSC;
    /// With buttons.
    engine::Ref<engine::RectTransform> rectBtnReplay;
    engine::Ref<engine::RectTransform> rectBtnHome;
    engine::Ref<engine::RectTransform> rectBtnRemoveAds;
    engine::Ref<engine::RectTransform> rectBtnSkip;
    engine::Ease easeMoveButton = engine::Ease::OutBack;

    void Setup(PopupLose& popup);
    void MoveIn();
    void MoveOut();
    void Replay();
    void Home();
    void RemoveAds();
    /// For a rewarded video: the level counts as passed and the next one plays (home after the last).
    void Skip();

private:
    [[nodiscard]] button_row::Slots Row() const;

    engine::Ref<PopupLose> popup_;
    bool leaving_ = false;
};

class PopupLose : public PopupBase {
public:
    ButtonPopupLose buttonPopupLose;
    ScreenShoot screenShoot;

    /// The music stopped, the lose sound, the LoseGame banner, the set-up, the move in, the shot.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// The move out, then the base close; completes at once.
    engine::Task<> Close() override;
    [[nodiscard]] bool TakesBackKey() const override { return false; }
};

}  // namespace game
