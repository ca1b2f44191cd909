/*
 * Runs the popup from intro to payout as a chain of coroutines and button callbacks around three
 * once-only flags. Setup has to come first, because the coroutines leave at once without popup_.
 * MoveIn fills the fragment bar, brings in the claims and, with enough fragments, goes on to the
 * gift-box offer, whose button leads to opening and paying the box. Work that waits is bound to
 * the popup, and ad callbacks hold a checked reference to it, since this object lives inside the
 * popup and goes with it. Each flag is set before the money moves, so overlapping taps and videos
 * cannot pay twice.
 */
#include "ui/popups/ButtonPopupLevelCompleted.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/assets/HAddressable.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/host/HEvent.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupActions.h"
#include "ui/popups/PopupAnim.h"
#include "ui/popups/PopupLevelCompleted.h"

namespace game {

using popup_anim::FadeDialogSeconds;
using popup_anim::SetActive;

namespace {

// This is the price PayGift takes. The count that makes the box open is
// Static::fragmentRequiredToOpenGiftbox, so changing either one means looking at the other.
constexpr int32_t kGiftBoxFragments = 5;

// A missing rect and a missing component both give null, so callers need a single check.
engine::CanvasGroup* GroupOf(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->GetComponent<engine::CanvasGroup>() : nullptr;
}

engine::Button* ButtonOf(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->GetComponent<engine::Button>() : nullptr;
}

void FadeIn(const engine::Ref<engine::RectTransform>& rect, float seconds) {
    if (engine::CanvasGroup* group = GroupOf(rect)) engine::tween::Fade(group, 1, seconds);
}

// The cast keeps the division in floating point: with 5 required, 3 fragments give 0.6 and not 0.
// The result is not clamped, so it may pass 1 or fall below 0.
float Share(int32_t fragments) { return static_cast<float>(fragments) / Static::fragmentRequiredToOpenGiftbox; }

// Built once and shared by Setup and Unsubscribe, so both use the same event name.
const std::string& ChangeCurrencyEvent() {
    static const std::string name(ToString(KeyAction::Evt_ChangeCurrency));
    return name;
}

}  // namespace

// The sign is dropped, so both sides of the bar pay alike: -200 gives 2. The inner bounds are
// exclusive, so exactly 60 gives 3 and exactly 180 gives 2, while 300 is included because the
// marker's sweep turns there and would otherwise show 0.
int32_t MultiplierAt(float x) {
    const float distance = std::fabs(x);
    if (distance < 60) return 5;
    if (distance < 180) return 3;
    if (distance <= 300) return 2;
    return 0;
}

void ButtonPopupLevelCompleted::Setup(PopupLevelCompleted& popup, int32_t levelWon) {
    popup_ = &popup;
    level = levelWon;
    if (engine::Button* ads = ButtonOf(rectClaimAds))
        ads->onClick.AddListener(engine::Action<>::Bind(this, &ButtonPopupLevelCompleted::ClaimAdsAction));
    if (engine::Button* normal = ButtonOf(rectClaimNormal))
        normal->onClick.AddListener(engine::Action<>::Bind(this, &ButtonPopupLevelCompleted::ClaimNormalAction));
    if (btnRewardBox) btnRewardBox->onClick.AddListener(engine::Action<>::Bind(this, &ButtonPopupLevelCompleted::ClaimGiftBox));
    HEvent::AddListener(ChangeCurrencyEvent(), HEvent::Event::Bind(this, &ButtonPopupLevelCompleted::EvtChangeCurrency));
    // Remembers that the listener is in place, so Unsubscribe removes it once however often it is
    // called.
    subscribed_ = true;
}

void ButtonPopupLevelCompleted::SetBarWidth(float width) {
    // More fragments than a box may stretch the bar; fewer than none never turn it inside out.
    if (imgProgressGifBox) imgProgressGifBox->SetSizeDelta({std::max(0.0f, width), kBarHeight});
}

void ButtonPopupLevelCompleted::EvtChangeCurrency(const std::vector<std::any>& args) {
    // The event carries untyped arguments; testing the type first keeps the any_cast below from
    // throwing.
    if (args.empty() || args[0].type() != typeid(CurrencyType)) return;
    if (std::any_cast<CurrencyType>(args[0]) != CurrencyType::GifBoxFragment) return;
    // The bar is set from the wallet's present count, not from an amount in the event, so a
    // repeated event does no harm.
    SetBarWidth(Share(GameData::GetCurrencyCount(CurrencyType::GifBoxFragment)) * kFullBarWidth);
}

engine::Task<> ButtonPopupLevelCompleted::MoveIn() {
    const engine::Ref<PopupLevelCompleted> owner = popup_;
    if (!owner) co_return;
    // Ties the rest of the intro to the popup: without it, a wait could resume after the popup and
    // this object were gone.
    co_await engine::BindTo(owner.get());
    const float fade = FadeDialogSeconds();
    if (rectTitle) {
        FadeIn(rectTitle, 0.3f);
        engine::tween::Scale(rectTitle.get(), 1.0f, 0.3f);
    }
    co_await engine::Delay(300);
    SetActive(skeGiftBox, true);
    popup_anim::PlayThenLoop(skeGiftBox, "0-drop", "1-loop");
    co_await engine::Delay(300);

    SetActive(rectGifBox, true);
    // Read once: the bar and the decision about the offer at the end use the same count, even if
    // the wallet changes during the intro.
    const int32_t fragments = GameData::GetCurrencyCount(CurrencyType::GifBoxFragment);
    // The end width is clamped, so extra fragments leave the bar exactly full.
    const float full = std::clamp(Share(fragments), 0.0f, 1.0f) * kFullBarWidth;
    LevelManager* manager = LevelManager::ins.get();
    if (manager && manager->isFlagLevelCompleteFirstTime) {
        // The flag belongs to this win alone: a later win of the run must not grow the bar again.
        manager->isFlagLevelCompleteFirstTime = false;
        // Starts one fragment short and grows to the present count. With 5 required and 3 held,
        // the bar runs from 178 to 267; with none held, the start would be -89 and SetBarWidth
        // makes it 0.
        SetBarWidth(Share(fragments - 1) * kFullBarWidth);
        if (imgProgressGifBox) engine::tween::SizeDelta(imgProgressGifBox.get(), {full, kBarHeight}, 0.5f);
    } else {
        SetBarWidth(full);
    }

    // The multiplier bar and the video claim appear from the third completed campaign level on.
    // Before that, the plain claim stands alone in the middle.
    if (GameData::GetTotalLevelCampaignCompleted() > 2) {
        SetActive(rectSlide, true);
        FadeIn(rectClaimAds, fade);
        FadeIn(rectClaimNormal, fade);
        if (rectClaimAds) engine::tween::AnchoredPositionX(rectClaimAds.get(), -200, fade).SetEase(easeMoveButton);
        if (rectClaimNormal) engine::tween::AnchoredPositionX(rectClaimNormal.get(), 200, fade).SetEase(easeMoveButton);
        // Fills the labels before the marker's first update, so they don't show their old text for
        // a moment.
        ListenetUpdatePosition();
        if (rectSlideContent) {
            // Sweeps between the marker's starting x and 300 without end, refreshing the labels at
            // each update. The tween is kept in marker_ so that a claim can stop it.
            marker_ = engine::tween::AnchoredPositionX(rectSlideContent.get(), 300, animSpeed)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .OnUpdate(engine::Action<>::Bind(this, &ButtonPopupLevelCompleted::ListenetUpdatePosition));
            if (easeMoveSlide.length() > 0) marker_.SetEase(easeMoveSlide);
        }
    } else {
        SetActive(rectSlide, false);
        if (rectButton) rectButton->SetAnchoredPosition({0, -300});
        SetActive(rectClaimAds, false);
        if (rectClaimNormal) rectClaimNormal->SetAnchoredPosition({0, 0});
        FadeIn(rectClaimNormal, fade);
        // No marker runs in this branch, so nothing else would write this label.
        if (textClaimMoneyNormal) textClaimMoneyNormal->text = std::to_string(GetRewardValue().gold);
    }

    // With too few fragments the intro ends here and the backdrop stays hidden.
    if (fragments < Static::fragmentRequiredToOpenGiftbox) {
        SetActive(gobImageInteract, false);
        co_return;
    }
    co_await ShowGiftBoxOffer();
}

engine::Task<> ButtonPopupLevelCompleted::ShowGiftBoxOffer() {
    // Bound on its own: a claim may close the popup while the offer still waits to come in.
    const engine::Ref<PopupLevelCompleted> owner = popup_;
    if (!owner) co_return;
    co_await engine::BindTo(owner.get());
    SetActive(gobImageInteract, true);
    co_await engine::Delay(1500);
    if (gobImageInteract)
        if (auto* image = gobImageInteract->GetComponent<engine::Image>())
            engine::tween::Tint(image, engine::Color(0, 0, 0, 1), 1.0f);
    // The second box takes over from the first: it is put in its starting place before the first
    // is hidden and the panel is shown, then drops to (0, -200).
    if (skeGiftBox2) static_cast<engine::RectTransform*>(skeGiftBox2->transform())->SetAnchoredPosition({-10, 121});
    SetActive(skeGiftBox, false);
    SetActive(gobRewardPanel, true);
    popup_anim::PlayLoop(skeGiftBox2, "1-loop", 1);
    if (!skeGiftBox2) co_return;
    // The callback holds its own reference to the button instead of this object. The button
    // appears only when the box has landed, so the box can't be opened in mid-fall.
    const engine::Ref<engine::Button> box = btnRewardBox;
    engine::tween::AnchoredPosition(static_cast<engine::RectTransform*>(skeGiftBox2->transform()), {0, -200}, 1.0f)
        .OnComplete([box] { SetActive(box, true); });
}

RewardValue ButtonPopupLevelCompleted::GetRewardValue() const {
    RewardValue value;
    value.gold = RemoteConfigManager::GetValue(TypeRemoteConfig::gold_claim_levelcomplete);
    // Reads the marker where it stands at the moment of the call. With 50 gold and the marker at x
    // -100, the multiplier is 3 and the total 150; without a marker, both multiplier and total are
    // 0.
    value.multiplier = rectSlideContent ? MultiplierAt(rectSlideContent->anchoredPosition().x) : 0;
    value.total = value.gold * value.multiplier;
    return value;
}

void ButtonPopupLevelCompleted::ListenetUpdatePosition() {
    const RewardValue value = GetRewardValue();
    if (textClaimTime)
        textClaimTime->text = engine::LocalizationSettings::GetLocalizedString(Static::LocalizeTable, "key_claimx", value.multiplier);
    if (textClaimMoneyAds) textClaimMoneyAds->text = std::to_string(value.total);
    if (textClaimMoneyNormal) textClaimMoneyNormal->text = std::to_string(value.gold);
}

// Disables only the button component; the claim itself stays visible.
void ButtonPopupLevelCompleted::SwitchOff(const engine::Ref<engine::RectTransform>& claim) {
    if (engine::Button* button = ButtonOf(claim)) button->SetEnabled(false);
}

void ButtonPopupLevelCompleted::ClaimNormalAction() {
    if (paid_) return;
    // Set before the coroutine starts, so a video reward arriving during its waits finds the win
    // already paid.
    paid_ = true;
    // Either claim pays the win: the other one stops answering too.
    SwitchOff(rectClaimNormal);
    SwitchOff(rectClaimAds);
    marker_.Pause();
    RunClaimNormal().Forget();
}

engine::Task<> ButtonPopupLevelCompleted::RunClaimNormal() {
    const engine::Ref<PopupLevelCompleted> owner = popup_;
    if (!owner) co_return;
    co_await engine::BindTo(owner.get());
    // The gold is paid before the ad is asked for, so it doesn't depend on how the ad ends.
    GameData::ChangeCurrency(CurrencyType::Gold, GetRewardValue().gold, Static::key_tracking_pass_level);
    co_await engine::Delay(100);
    // Copied out so that the ad's callback needs neither this object nor the popup, which may be
    // gone by then.
    const int32_t won = level;
    AdsManager::ShowInter(RewardPos::LevelCompleted, [won] { popup_actions::LeaveAfterWin(won); });
}

// Only the video claim is switched off here and paid_ stays false, so the plain claim can still be
// taken until the video pays. Whichever pays first sets the flag.
void ButtonPopupLevelCompleted::ClaimAdsAction() {
    if (paid_) return;
    SwitchOff(rectClaimAds);
    marker_.Pause();
    RunClaimAds().Forget();
}

engine::Task<> ButtonPopupLevelCompleted::RunClaimAds() {
    const engine::Ref<PopupLevelCompleted> owner = popup_;
    if (!owner) co_return;
    co_await engine::BindTo(owner.get());
    // The marker stands still now: this is the amount at the tap.
    const int32_t amount = GetRewardValue().total;
    co_await engine::Delay(100);
    AdsManager::ShowVideo(RewardPos::BonusGoldLevelCompleted, [owner, amount] {
        // The popup may have closed while the video played; then nothing is paid and nothing is
        // touched.
        if (!owner) return;
        ButtonPopupLevelCompleted& self = owner->btnPopupLevelCompleted;
        // A plain claim made after the video was asked for has already paid this win.
        if (self.paid_) return;
        self.paid_ = true;
        SwitchOff(self.rectClaimNormal);
        GameData::ChangeCurrency(CurrencyType::Gold, amount, Static::key_tracking_pass_level);
        popup_actions::LeaveAfterWin(self.level);
    });
}

void ButtonPopupLevelCompleted::ReturnHomeAction() { popup_actions::ReturnHomeAction(); }

void ButtonPopupLevelCompleted::ClaimGiftBox() {
    if (giftOpened_) return;
    giftOpened_ = true;
    // Hidden at once: a second tap while the picture loads must not open it again.
    SetActive(btnRewardBox, false);
    OpenGiftBox().Forget();
}

engine::Task<> ButtonPopupLevelCompleted::OpenGiftBox() {
    const engine::Ref<PopupLevelCompleted> owner = popup_;
    if (!owner) co_return;
    co_await engine::BindTo(owner.get());
    AudioManager::PlaySFX(CommonSound::GiftboxOpen, 1.0f, true);
    // Draws 1, 2 or 3; the upper bound 4 is left out. The number is cast straight to CurrencyType,
    // so those enum values must stay the boosters a box may give.
    rewardBig = static_cast<CurrencyType>(engine::Random::Range(1, 4));
    // The opening animation waits for the picture, so the card never comes out with an old one.
    const engine::Ref<engine::Sprite> icon =
        co_await HAddressable::LoadAS<engine::Sprite>("Icon" + std::string(ToString(rewardBig)) + "Big", true);
    if (rectRewardBooster)
        if (auto* image = rectRewardBooster->GetComponent<engine::Image>()) image->sprite = icon;
    popup_anim::PlayThenLoop(skeGiftBox2, "2-open", "3-open-loop");
    if (txtBoosterGiftBox) txtBoosterGiftBox->text = "x" + std::to_string(rewardBoosterGiftBox);
    if (txtGoldGiftBox) txtGoldGiftBox->text = "x" + std::to_string(rewardGoldGiftBox);
    co_await engine::Delay(500);
    SetActive(rectRewardBooster, true);
    SetActive(rectRewardGold, true);
    AudioManager::PlaySFX(CommonSound::RewardGiftbox, 1.0f, true);
    // Booster goes to the left, gold to the right. Each card moves and grows together, then gives
    // a short bounce once it has reached full size.
    for (auto [card, x] : {std::pair{rectRewardBooster, -180.0f}, std::pair{rectRewardGold, 180.0f}}) {
        if (!card) continue;
        engine::tween::AnchoredPosition(card.get(), {x, 300}, 0.2f).SetEase(engine::Ease::InOutQuad);
        // The callback gets its own reference, so it can tell whether the card still exists when
        // the growth ends.
        const engine::Ref<engine::RectTransform> target = card;
        engine::tween::Scale(card.get(), 1.0f, 0.4f).OnComplete([target] {
            if (target) engine::tween::PunchScale(target.get(), {0.1f, 0.1f, 0.1f}, 0.2f, 2, 1);
        });
    }
    // The claims are wired here and not in Setup. giftOpened_ lets this coroutine run once, so
    // each listener is added once.
    if (btnClaimGiftBoxX2) btnClaimGiftBoxX2->onClick.AddListener(engine::Action<>::Bind(this, &ButtonPopupLevelCompleted::ClaimGiftX2));
    if (btnClaimGiftBox) btnClaimGiftBox->onClick.AddListener(engine::Action<>::Bind(this, &ButtonPopupLevelCompleted::ClaimGift));
    co_await engine::Delay(500);
    // The doubled claim is offered first and the plain one 200 ms later.
    SetActive(btnClaimGiftBoxX2, true);
    co_await engine::Delay(200);
    SetActive(btnClaimGiftBox, true);
}

void ButtonPopupLevelCompleted::CloseGiftPanel() {
    SetActive(btnClaimGiftBoxX2, false);
    SetActive(btnClaimGiftBox, false);
    SetActive(gobRewardPanel, false);
    SetActive(gobImageInteract, false);
}

// Needs the booster drawn by OpenGiftBox. The flag goes up before the wallet changes, and both
// gift claims test it. With 7 fragments held 2 remain; with 3 held, all 3 are taken.
void ButtonPopupLevelCompleted::PayGift(const std::string& source) {
    giftPaid_ = true;
    // A box costs its fragments, never more than the wallet holds.
    const int32_t fragments = std::min(kGiftBoxFragments, GameData::GetCurrencyCount(CurrencyType::GifBoxFragment));
    GameData::ChangeCurrency(CurrencyType::GifBoxFragment, -fragments, source);
    GameData::ChangeCurrency(rewardBig, rewardBoosterGiftBox, source);
    GameData::ChangeCurrency(CurrencyType::Gold, rewardGoldGiftBox, source);
}

void ButtonPopupLevelCompleted::ClaimGift() {
    if (giftPaid_) return;
    // The offer hid the first box, so it has to be shown again as the panel goes.
    SetActive(skeGiftBox, true);
    CloseGiftPanel();
    PayGift(Static::key_tracking_giftbox);
}

void ButtonPopupLevelCompleted::ClaimGiftX2() {
    if (giftPaid_) return;
    SetActive(skeGiftBox, true);
    if (!AdsManager::isRewardAvail()) return;
    const engine::Ref<PopupLevelCompleted> owner = popup_;
    AdsManager::ShowVideo(RewardPos::X2RewardGiftBox, [owner] {
        if (!owner) return;
        ButtonPopupLevelCompleted& self = owner->btnPopupLevelCompleted;
        // The plain gift claim stays available until the video pays, so it may have paid in the
        // meantime.
        if (self.giftPaid_) return;
        self.CloseGiftPanel();
        // Doubled only once the reward is granted, and before PayGift reads the fields: 1 booster
        // becomes 2 and 50 gold becomes 100.
        self.rewardBoosterGiftBox *= 2;
        self.rewardGoldGiftBox *= 2;
        self.PayGift(Static::key_tracking_x2giftbox);
    });
}

void ButtonPopupLevelCompleted::Unsubscribe() {
    if (!subscribed_) return;
    HEvent::RemoveListener(ChangeCurrencyEvent(), HEvent::Event::Bind(this, &ButtonPopupLevelCompleted::EvtChangeCurrency));
    subscribed_ = false;
}

engine::Task<> ButtonPopupLevelCompleted::MoveOut() {
    // Comes first, so a wallet change during the outro no longer moves the bar.
    Unsubscribe();
    // Not bound to the popup: it touches nothing after its wait, and its close awaits it.
    const float fade = FadeDialogSeconds();
    if (rectClaimAds) engine::tween::AnchoredPositionX(rectClaimAds.get(), -623, fade).SetEase(easeMoveButton);
    if (rectClaimNormal) engine::tween::AnchoredPositionX(rectClaimNormal.get(), 623, fade).SetEase(easeMoveButton);
    co_await engine::Delay(400);
}

}  // namespace game
