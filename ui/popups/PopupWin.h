#pragma once
// The older win popup: a square screenshot of the room with replay, home, next level and
// remove-ads. No template key or opener names it; a build that wants it adds both to the host.
// Like the level-complete popup it ignores the back key.

#include <any>
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/ButtonRow.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/ScreenShoot.h"

namespace game {

class PopupWin;

struct ButtonPopupWin {
    /// The screenshot's frame.
    engine::Ref<engine::RectTransform> rectSC;
    /// With buttons.
    engine::Ref<engine::RectTransform> rectBtnReplay;
    engine::Ref<engine::RectTransform> rectBtnHome;
    engine::Ref<engine::RectTransform> rectBtnRemoveAds;
    engine::Ref<engine::RectTransform> rectBtnNext;
    engine::Ease easeMoveButton = engine::Ease::OutBack;

    /// Stores the level won and wires the buttons.
    void Setup(PopupWin& popup, int32_t levelWon);
    void MoveIn();
    void MoveOut();
    void Replay();
    void Home();
    void RemoveAds();
    void Next();

private:
    [[nodiscard]] button_row::Slots Row() const;

    static engine::Task<> NextAfterInter(int32_t level);

    engine::Ref<PopupWin> popup_;
    int32_t level_ = 0;
    // One way out: a second press must not start a second load.
    bool leaving_ = false;
};

class PopupWin : public PopupBase {
public:
    ButtonPopupWin buttonPopupWin;
    ScreenShoot screenShoot;

    /// The music stopped, the win sound, the WinGame banner, the set-up, the move in, the shot.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// The move out, then the base close, which this does not wait for.
    engine::Task<> Close() override;
    [[nodiscard]] bool TakesBackKey() const override { return false; }
};

}  // namespace game
