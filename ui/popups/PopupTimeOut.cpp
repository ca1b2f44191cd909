/*
 * Offers the last choice after the clock has run out: buy time with a video or with gold, or lose.
 * Show fills the texts and wires three buttons, and each handler first tests the shared flags
 * saved_ and gaveUp_, so the first answer that counts shuts out the others. Both ways of paying
 * end in SaveMeSuccess, which closes the popup through the host and then lets the room play on.
 */
#include "ui/popups/PopupTimeOut.h"

#include <string>

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/level/LevelRoomBase.h"
#include "core/levelmap/LevelManager.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupAnim.h"

namespace game {

using popup_anim::MoveX;
using popup_anim::Wire;

void ButtonPopupTimeOut::Setup(PopupTimeOut& popup) {
    popup_ = &popup;
    const int32_t stars = LevelManager::ins ? LevelManager::ins->starTempAddByLevel : 0;
    if (txtStarLoss) txtStarLoss->text = std::to_string(stars);
    if (txtTimeSaveMe) txtTimeSaveMe->text = std::to_string(RemoteConfigManager::GetValue(TypeRemoteConfig::saveme_time)) + "s";
    if (txtGoldCost) txtGoldCost->text = std::to_string(RemoteConfigManager::GetValue(TypeRemoteConfig::saveme_cost_gold));
    Wire(rectBtnGiveUp, engine::Action<>::Bind(this, &ButtonPopupTimeOut::GiveUp));
    Wire(rectBtnFree, engine::Action<>::Bind(this, &ButtonPopupTimeOut::Free));
    Wire(rectGold, engine::Action<>::Bind(this, &ButtonPopupTimeOut::Gold));
}

void ButtonPopupTimeOut::MoveIn() {
    // The two paying buttons slide to x 150 and -150, and MoveOut sends them on to 500 and -500;
    // the give-up button is not moved.
    MoveX(rectBtnFree, 150, easeMoveButton);
    MoveX(rectGold, -150, easeMoveButton);
}

void ButtonPopupTimeOut::MoveOut() {
    MoveX(rectBtnFree, 500, easeMoveButton);
    MoveX(rectGold, -500, easeMoveButton);
}

void ButtonPopupTimeOut::GiveUp() {
    if (saved_ || gaveUp_) return;
    gaveUp_ = true;
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallGameLose();
}

// A press sets no flag. saved_ changes when the reward arrives, so a video that grants nothing
// leaves the other answers open.
void ButtonPopupTimeOut::Free() {
    if (saved_ || gaveUp_) return;
    // The callback may run after the popup has gone, so it holds a reference it can test instead
    // of this, which lives inside the popup.
    const engine::Ref<PopupTimeOut> owner = popup_;
    AdsManager::ShowVideo(RewardPos::SaveMe, [owner] {
        // A reward that comes after the gold paid, or after the popup went, buys nothing more.
        if (!owner || owner->buttonPopupTimeOut.saved_ || owner->buttonPopupTimeOut.gaveUp_) return;
        owner->buttonPopupTimeOut.saved_ = true;
        owner->buttonPopupTimeOut.SaveMeSuccess().Forget();
    });
}

void ButtonPopupTimeOut::Gold() {
    if (saved_ || gaveUp_) return;
    const int32_t cost = RemoteConfigManager::GetValue(TypeRemoteConfig::saveme_cost_gold);
    // With a cost of 100 and 80 gold the shop opens and saved_ stays false, so the player can come
    // back and press again; exactly 100 is enough to pay.
    if (GameData::GetCurrencyCount(CurrencyType::Gold) < cost) {
        if (DialogCanvas::Instance) DialogCanvas::Instance->ShowPopupShop().Forget();
        return;
    }
    // Set before the charge, so a second press while the popup is closing cannot pay twice.
    saved_ = true;
    GameData::ChangeCurrency(CurrencyType::Gold, -cost, "saveme");
    SaveMeSuccess().Forget();
}

engine::Task<> ButtonPopupTimeOut::SaveMeSuccess() {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    // Both references are local because popup_ is a member of the popup being closed. After the
    // wait no member is touched, and the room is looked up afresh since it may have gone
    // meanwhile.
    const engine::Ref<PopupTimeOut> popup = popup_;
    // The clock may run again only once the popup is gone, also when the host was busy.
    const engine::Ref<DialogCanvas> host = DialogCanvas::Instance;
    if (!host || !co_await host->CloseWhenFree(popup) || !LevelRoomBase::instance) co_return;
    LevelRoomBase::instance->CallSaveMe();
    LevelRoomBase::instance->CallGamePlaying();
}

engine::Task<> PopupTimeOut::Show(std::vector<std::any> args) {
    AdsManager::ShowBanner(BannerPos::Timeout);
    buttonPopupTimeOut.Setup(*this);
    buttonPopupTimeOut.MoveIn();
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupTimeOut::Close() {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    buttonPopupTimeOut.MoveOut();
    co_await PopupBase::Close();
}

}  // namespace game
