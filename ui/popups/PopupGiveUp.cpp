/*
 * Runs the choice between dropping the level's stars and playing on. Active stores the continue
 * action and wires the buttons; GiveUp, Continue and Close each take that action out through
 * TakeContinue, so whichever comes first decides whether it runs.
 */
#include "ui/popups/PopupGiveUp.h"

#include <string>

#include "core/levelmap/LevelManager.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupActions.h"

namespace game {

void GiveUpUI::Active(PopupGiveUp& /*popup*/, engine::Action<> actContinue) {
    actContinue_ = std::move(actContinue);
    const int32_t stars = LevelManager::ins ? LevelManager::ins->starTempAddByLevel : 0;
    if (txtStarTemp) txtStarTemp->text = std::to_string(stars);
    if (btnGiveUp) btnGiveUp->onClick.AddListener(engine::Action<>::Bind(this, &GiveUpUI::GiveUp));
    if (btnClose) btnClose->onClick.AddListener(engine::Action<>::Bind(this, &GiveUpUI::Continue));
    if (btnBGContinue) btnBGContinue->onClick.AddListener(engine::Action<>::Bind(this, &GiveUpUI::Continue));
}

void GiveUpUI::GiveUp() {
    if (leaving_) return;
    leaving_ = true;
    // Leaving for home: nothing continues the level.
    (void)TakeContinue();
    // The counters change in the ad's callback, the total first because it needs the level's
    // count: 12 in all with 5 from this level become 7 and 0.
    AdsManager::ShowInter(RewardPos::GiveUp, [] {
        if (LevelManager* manager = LevelManager::ins.get()) {
            manager->starTempAddByMultiLevel -= manager->starTempAddByLevel;
            manager->starTempAddByLevel = 0;
        }
        popup_actions::ReturnHomeAction();
    });
}

void GiveUpUI::Continue() {
    if (leaving_) return;
    leaving_ = true;
    // Taken before the popups close, so that Close finds it empty and cannot run it a second time.
    const engine::Action<> action = TakeContinue();
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseAllPopup();
    if (action) action();
}

engine::Task<> PopupGiveUp::ShowExtend(engine::Action<> actContinue, std::vector<std::any> args) {
    giveUpUI.Active(*this, std::move(actContinue));
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupGiveUp::Close() {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    // Non-empty only if neither button took it first.
    if (const engine::Action<> action = giveUpUI.TakeContinue()) action();
    co_await PopupBase::Close();
}

void PopupGiveUp::CallClose() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseDialog().Forget();
}

}  // namespace game
