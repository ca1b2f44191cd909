/*
 * Turns a star choice into either the store's review flow or a thank-you. A star tap records the
 * number and enables the rate button, whose press then branches on that number once per popup.
 * Both branches end by asking the dialog host to close its top popup, and the good rating alone
 * writes to the prefs.
 */
#include "ui/popups/PopupRate.h"

#include "core/statics/Static.h"
#include "engine/routine/Waits.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "platform/core/Services.h"
#include "platform/store/StoreReview.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupAnim.h"

namespace game {

using popup_anim::SetActive;

namespace {

// The lowest rating that goes to the store: 4 and 5 do, 3 gets the thanks.
constexpr int32_t kGoodRating = 4;

engine::Task<> CloseTopPopup() {
    if (DialogCanvas::Instance) co_await DialogCanvas::Instance->TaskCallCloseDialog();
}

}  // namespace

engine::Task<> RunReviewFlow() {
    // Unscaled, so the wait also passes while game time is stopped.
    co_await engine::Delay(200, engine::DelayClock::Unscaled);
    platform::StoreReview& review = platform::Services::storeReview();
    const platform::ReviewFlow flow = co_await review.RequestReviewFlow();
    // Without a flow there is nothing to launch, so the popup just closes.
    if (flow.error != platform::ReviewErrorCode::NoError) {
        co_await CloseTopPopup();
        co_return;
    }
    const platform::ReviewErrorCode launched = co_await review.LaunchReviewFlow(flow);
    if (launched != platform::ReviewErrorCode::NoError) co_await engine::Delay(200, engine::DelayClock::Unscaled);
    co_await CloseTopPopup();
}

void UIPopupRate::Setup(PopupRate& popup) {
    popup_ = &popup;
    const std::array<engine::Ref<engine::Button>*, 5> stars{&btnStar1, &btnStar2, &btnStar3, &btnStar4, &btnStar5};
    // The index counts from 0 and the rating from 1: btnStar3 sits at i = 2 and passes 3. Each
    // handler keeps its own copy of n.
    for (int32_t i = 0; i < 5; ++i)
        if (*stars[i]) (*stars[i])->onClick.AddListener([this, n = i + 1] { ChooseStars(n); });
    if (btnRate) btnRate->onClick.AddListener(engine::Action<>::Bind(this, &UIPopupRate::Rate));
}

void UIPopupRate::ChooseStars(int32_t stars) {
    starTotal = stars;
    if (imgBG) imgBG->raycastTarget = true;
    // Cleared first so that a lower second choice shows correctly: after 5, tapping 2 leaves only
    // the first two filled.
    for (const engine::Ref<engine::Image>& star : imgStar) SetActive(star, false);
    for (int32_t i = 0; i < stars && i < 5; ++i) SetActive(imgStar[i], true);
    if (btnRate) btnRate->SetInteractable(true);
}

void UIPopupRate::Rate() {
    // One rating per popup: a second press must not ask the store twice.
    if (rated_) return;
    rated_ = true;
    if (starTotal >= kGoodRating) {
        // Saved before the review starts, so the mark stays even when the store flow fails.
        engine::Prefs::SetInt(Static::keyRate, 1);
        engine::Prefs::Save();
        RunReviewFlow().Forget();
        return;
    }
    ThankAndClose().Forget();
}

engine::Task<> UIPopupRate::ThankAndClose() {
    const engine::Ref<PopupRate> owner = popup_;
    if (!owner) co_return;
    co_await engine::BindTo(owner.get());
    SetActive(gobDesc, false);
    SetActive(gobThanks, true);
    if (gobThanks) engine::tween::PunchScale(gobThanks->transform(), {0.2f, 0.2f, 0.2f}, 0.3f, 3, 1);
    if (gobWumba) {
        auto* rect = static_cast<engine::RectTransform*>(gobWumba->transform());
        // Relative to the present place: from y 50 it slides to 30.
        engine::tween::AnchoredPositionY(rect, rect->anchoredPosition().y - 20, 0.4f);
    }
    // Longer than the 0.3 s punch and the 0.4 s slide, so both can finish before the close.
    co_await engine::Delay(500);
    CloseTopPopup().Forget();
}

void UIPopupRate::MoveIn() { popup_anim::MoveY(rectPopupRate, 200, easeMoveButton, true); }

void UIPopupRate::MoveOut() { popup_anim::MoveY(rectPopupRate, 400, easeMoveButton, true); }

engine::Task<> PopupRate::Show(std::vector<std::any> args) {
    uiPopupRate.Setup(*this);
    AdsManager::ShowBanner(BannerPos::RateGame);
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupRate::Close() {
    AdsManager::ShowBanner(BannerPos::Menu);
    co_await PopupBase::Close();
}

}  // namespace game
