#pragma once
// The time-out popup (template "PopupTimeOut"): the clock has run out; extra time (saveme_time
// seconds) for a rewarded video or for saveme_cost_gold gold (the shop opens when the gold is
// short), or giving up, which leads to the lose popup. One time-out buys one extra time, however
// the buttons are pressed. The back key does not close it: the level waits in TimeOut for one of
// its answers.

#include "core/vocabulary/GameEnums.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupTimeOut;

struct ButtonPopupTimeOut {
    /// "{0}s" with saveme_time.
    engine::Ref<engine::Text> txtTimeSaveMe;
    /// The level's stars that giving up loses.
    engine::Ref<engine::Text> txtStarLoss;
    engine::Ref<engine::Text> txtGoldCost;
    /// With buttons.
    engine::Ref<engine::RectTransform> rectBtnGiveUp;
    engine::Ref<engine::RectTransform> rectBtnFree;
    engine::Ref<engine::RectTransform> rectGold;
    engine::Ease easeMoveButton = engine::Ease::OutBack;

    /// Fills the texts and wires the buttons.
    void Setup(PopupTimeOut& popup);
    void MoveIn();
    void MoveOut();
    void GiveUp();
    /// Extra time for a rewarded video, when the ad layer grants it.
    void Free();
    /// Extra time for gold; the shop over this popup when the gold is short, nothing spent.
    void Gold();

    /// Extra time has been bought; nothing else is taken from this popup.
    [[nodiscard]] bool isSaved() const { return saved_; }

private:
    /// Closes this popup first, so the clock restarts with no popup over the room.
    engine::Task<> SaveMeSuccess();

    engine::Ref<PopupTimeOut> popup_;
    bool saved_ = false;
    bool gaveUp_ = false;
};

class PopupTimeOut : public PopupBase {
public:
    ButtonPopupTimeOut buttonPopupTimeOut;

    /// The Timeout banner, the set-up and the buttons' move in; the arguments are not used.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// The GamePlay banner, the buttons' move out, the base close.
    engine::Task<> Close() override;
    [[nodiscard]] bool TakesBackKey() const override { return false; }
};

}  // namespace game
