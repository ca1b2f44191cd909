#include "app/autoplay/PopupPlayer.h"

#include <initializer_list>

#include "app/autoplay/RoomStrategy.h"
#include "app/autoplay/Screen.h"
#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "engine/app/Time.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupChest.h"
#include "ui/popups/PopupLevelCompleted.h"
#include "ui/popups/PopupLevelLose.h"
#include "ui/popups/PopupMoreBooster.h"
#include "ui/popups/PopupNetwork.h"
#include "ui/popups/PopupNewBooster.h"
#include "ui/popups/PopupRate.h"
#include "ui/popups/PopupRemoveAds.h"
#include "ui/popups/PopupTimeOut.h"
#include "ui/popups/PopupWarning.h"

namespace game::autoplay {

namespace {

const engine::Button* ButtonOf(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->GetComponent<engine::Button>() : nullptr;
}

// The first of the buttons that a finger can press now, in the order a player would choose.
const engine::Button* FirstPressable(std::initializer_list<const engine::Button*> buttons) {
    for (const engine::Button* button : buttons)
        if (button && CanPress(button)) return button;
    return nullptr;
}

/// Frames a rewarded video may take to pay before the player stops waiting for it.
constexpr int kRewardWaitFrames = 60 * 30;

}  // namespace

void PopupPlayer::AskedForVideo(PopupBase& popup) {
    videoFrom_ = &popup;
    videoFrames_ = 0;
    noVideo_ = false;
}

bool PopupPlayer::AwaitingReward(const PopupBase& popup) const {
    return videoFrom_ == &popup && !noVideo_ && videoFrames_ < kRewardWaitFrames;
}

bool PopupPlayer::Next(engine::InputDriver& input, Choices& choices, const RoomStrategy* strategy) {
    DialogCanvas* host = DialogCanvas::Instance.get();
    if (!host || host->isDialogClear()) return false;
    // Taps now would be ignored, or would land on a popup about to go; a full-screen ad (time
    // stands still under it) covers every popup.
    if (host->isBlockBack || !host->stackDialogs.back() || engine::Time::timeScale() == 0) return true;
    PopupBase& top = *host->stackDialogs.back();
    if (popup_ != &top) {
        popup_ = &top;
        decided_ = false;
    }
    ++videoFrames_;

    const engine::Button* answer = nullptr;
    bool known = true;
    if (auto* win = dynamic_cast<PopupLevelCompleted*>(&top)) {
        const ButtonPopupLevelCompleted& ui = win->btnPopupLevelCompleted;
        if (!decided_) {
            byVideo_ = choices.Index(2) == 1;
            decided_ = true;
        }
        const engine::Button* video = ButtonOf(ui.rectClaimAds);
        const engine::Button* plain = ButtonOf(ui.rectClaimNormal);
        // The gift box first: while it is offered it covers the claims. A video claim that got no
        // video stops answering; the plain claim still pays.
        if (AwaitingReward(top)) return true;
        answer = FirstPressable({ui.btnClaimGiftBox.get(), ui.btnRewardBox.get(), byVideo_ ? video : plain, plain});
        if (answer && answer == video) AskedForVideo(top);
    } else if (auto* timeOut = dynamic_cast<PopupTimeOut*>(&top)) {
        const ButtonPopupTimeOut& ui = timeOut->buttonPopupTimeOut;
        const bool saves = !strategy || strategy->TakesSaveMe();
        const bool goldEnough = GameData::GetCurrencyCount(CurrencyType::Gold) >=
                                RemoteConfigManager::GetValue(TypeRemoteConfig::saveme_cost_gold);
        if (AwaitingReward(top)) return true;
        const bool triedVideo = videoFrom_ == &top;
        if (saves && !triedVideo && (answer = FirstPressable({ButtonOf(ui.rectBtnFree)}))) AskedForVideo(top);
        if (!answer && saves && goldEnough) answer = FirstPressable({ButtonOf(ui.rectGold)});
        if (!answer && (!saves || triedVideo)) answer = FirstPressable({ButtonOf(ui.rectBtnGiveUp)});
    } else if (auto* lose = dynamic_cast<PopupLevelLose*>(&top)) {
        answer = FirstPressable({ButtonOf(lose->popupLevelLose.rectButtonRetry), ButtonOf(lose->popupLevelLose.rectButtonHome)});
    } else if (auto* chest = dynamic_cast<PopupChest*>(&top)) {
        answer = FirstPressable({chest->chestProgress.btnClaim.get(), chest->chestProgress.btnContinue.get()});
    } else if (auto* warning = dynamic_cast<PopupWarning*>(&top)) {
        // The ad layer's "no video" among them: the popup under it waits for no reward.
        noVideo_ = true;
        answer = FirstPressable({warning->btnOK.get(), warning->btnCancel.get()});
    } else if (auto* removeAds = dynamic_cast<PopupRemoveAds*>(&top)) {
        answer = FirstPressable({removeAds->btnClose.get()});
    } else if (auto* rate = dynamic_cast<PopupRate*>(&top)) {
        // A happy player: five stars, then rate.
        const UIPopupRate& ui = rate->uiPopupRate;
        answer = FirstPressable({ui.starTotal == 0 ? ui.btnStar5.get() : ui.btnRate.get()});
    } else if (auto* network = dynamic_cast<PopupNetwork*>(&top)) {
        answer = FirstPressable({network->btnOK.get()});
    } else if (auto* more = dynamic_cast<PopupMoreBooster*>(&top)) {
        answer = FirstPressable({ButtonOf(more->buttonPopupMoreBooster.rectButtonFree)});
    } else if (auto* booster = dynamic_cast<PopupNewBooster*>(&top)) {
        answer = FirstPressable({ButtonOf(booster->buttonPopupNewBooster.rectButtonClaim)});
    } else {
        known = false;
    }
    if (answer) {
        input.Tap(ScreenOfInterface(answer->transform()));
        return true;
    }
    // A popup that ends a level waits for its buttons; the others take the back key.
    if (!known && top.TakesBackKey()) input.PressBack();
    return true;
}

}  // namespace game::autoplay
