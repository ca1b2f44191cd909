/*
 * Drives the star bar and the chest of the popup. Show takes a snapshot of the wallet's stars and
 * the required count, then animates the bar; the end of that fill calls Open, which writes the
 * count and, with enough stars, plays the chest and hands over to the popup's ShowReward.
 * RefreshAfterOpenChest takes a new snapshot and runs the bar again. Init must come first, since
 * Show and Open return at once without the stored popup.
 */
#include "ui/popups/PopupChestUI.h"

#include <algorithm>
#include <string>

#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "engine/routine/Waits.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "foundation/audio/AudioManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupAnim.h"
#include "ui/popups/PopupChest.h"
#include "ui/popups/StarChestRule.h"

namespace game {

using popup_anim::PlayThenLoop;
using popup_anim::SetActive;

namespace {
// Fill time grows with the share of the bar: a share of 0.5 takes 0.75 seconds.
constexpr float kFillSecondsPerChest = 1.5f;

// After the popup has gone: the first claim ever asks for a rating.
engine::Task<> AskRateOnce() {
    if (engine::Prefs::HasKey(Static::keyRate) || !DialogCanvas::Instance) co_return;
    co_await DialogCanvas::Instance->ShowPopupRate();
    // Written only after the rating popup has been awaited, so a claim without a host leaves the
    // key unset and a later one can still ask.
    engine::Prefs::SetInt(Static::keyRate, 1);
    engine::Prefs::Save();
}

// Uses no popup member, so it can go on to the rating after the popup has closed.
engine::Task<> Claim() {
    if (DialogCanvas::Instance) co_await DialogCanvas::Instance->TaskCallCloseDialog();
    co_await AskRateOnce();
}
}  // namespace

void PopupChestUI::Init(PopupChest& popup) {
    popupChest = &popup;
    SetActive(gobChestShadow, false);
    if (btnContinue) btnContinue->onClick.AddListener(engine::Action<>::Bind(this, &PopupChestUI::OnContinue));
    if (btnClaim) btnClaim->onClick.AddListener(engine::Action<>::Bind(this, &PopupChestUI::OnClaim));
}

void PopupChestUI::WriteProgress(int32_t amount, int32_t required) {
    if (txtProgress) txtProgress->text = std::to_string(amount) + "/" + std::to_string(required);
}

engine::Task<> PopupChestUI::Show() {
    const engine::Ref<PopupChest> popup = popupChest;
    if (!popup) co_return;
    co_await engine::BindTo(popup.get());
    amount_ = GameData::GetCurrencyCount(CurrencyType::Star);
    required_ = StarRequiredOpenChest();
    const float fill = ChestShare(amount_, required_);
    const bool opens = amount_ >= required_;
    // Blocked before the first wait, so no tap gets in between the decision to open and the
    // opening.
    if (opens) SetActive(gobBlockInterac, true);
    co_await engine::Delay(200);
    // The callback goes through the checked popup reference, as the popup may be gone when the
    // fill ends.
    if (imgProgress)
        engine::tween::FillAmount(imgProgress.get(), fill, std::max(0.0f, fill) * kFillSecondsPerChest).OnComplete([popup] {
            if (popup) popup->chestProgress.Open().Forget();
        });
    if (!opens && btnContinue) btnContinue->gameObject()->SetActive(true);
    PlayThenLoop(skeChest, "0-start", "1-loop");
    co_await engine::Delay(200);
    SetActive(gobChestShadow, true);
}

engine::Task<> PopupChestUI::Open() {
    const engine::Ref<PopupChest> popup = popupChest;
    if (!popup) co_return;
    WriteProgress(amount_, required_);
    // The text is written in both cases; only the opening needs the stars, so 3 of 5 shows 3/5 and
    // stops here.
    if (amount_ < required_) co_return;
    co_await engine::BindTo(popup.get());
    AudioManager::PlaySFX(CommonSound::CurrencyFlyDone, 1.0f, true);
    co_await engine::Delay(200);
    SetActive(gobChestIconOutline, true);
    if (gobChestIcon) engine::tween::PunchScale(gobChestIcon->transform(), {0.1f, 0.1f, 0.1f}, 0.2f, 2, 1);
    if (txtDesc) txtDesc->gameObject()->SetActive(false);
    AudioManager::PlaySFX(CommonSound::GiftboxOpen, 1.0f, true);
    engine::skeleton::TrackEntry* opening = PlayThenLoop(skeChest, "2-open", "3-loop");
    // The reward waits for the opening animation; a null entry skips the wait.
    if (opening) co_await *opening;
    co_await engine::Delay(100);
    AudioManager::PlaySFX(CommonSound::RewardGiftbox, 1.0f, true);
    popup->ShowReward();
}

void PopupChestUI::RefreshAfterOpenChest() {
    const engine::Ref<PopupChest> popup = popupChest;
    amount_ = GameData::GetCurrencyCount(CurrencyType::Star);
    required_ = StarRequiredOpenChest();
    SetActive(gobChestIconOutline, false);
    const float fill = ChestShare(amount_, required_);
    if (!imgProgress) return;
    // Here a share of 1 takes 1 second, not 1.5. Text and outline follow when the fill ends; stars
    // left over, say 6 with 5 required, light the outline again.
    engine::tween::FillAmount(imgProgress.get(), fill, std::max(0.0f, fill)).OnComplete([popup] {
        if (!popup) return;
        PopupChestUI& self = popup->chestProgress;
        SetActive(self.gobChestIconOutline, self.amount_ >= self.required_);
        self.WriteProgress(self.amount_, self.required_);
    });
}

void PopupChestUI::OnContinue() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
}

void PopupChestUI::OnClaim() {
    // Taken once, and only when the host will close the popup for it.
    if (claimed_ || !DialogCanvas::Instance || DialogCanvas::Instance->isBlockBack) return;
    // Set before the close starts, so a second tap is ignored; a tap refused above can be
    // repeated.
    claimed_ = true;
    Claim().Forget();
}

}  // namespace game
