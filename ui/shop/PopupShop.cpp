/*
 * Brings the shop in and out, with the title, the cards and the base popup's show running side by
 * side. Show starts the title tween and ShowCards without waiting for them, then awaits the base.
 * OnClose sends the title back up and asks DialogCanvas to close the dialog.
 */
#include "ui/shop/PopupShop.h"

#include "engine/routine/Waits.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

namespace {
constexpr float kTitleShownY = 130;
constexpr float kTitleGoneY = 500;
constexpr float kTitleSeconds = 0.5f;

engine::RectTransform* Rect(const engine::Ref<engine::GameObject>& object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
}
}  // namespace

engine::Task<> PopupShop::Show(std::vector<std::any> args) {
    // The close button is activated only when this tween completes, so gobTitle must be set and
    // have a RectTransform.
    if (engine::RectTransform* title = Rect(gobTitle)) {
        const engine::Ref<engine::Button> close = btnClose;
        engine::tween::AnchoredPositionY(title, kTitleShownY, kTitleSeconds).SetEase(engine::Ease::InOutBack).OnComplete([close] {
            if (close) close->gameObject()->SetActive(true);
        });
    }
    ShowCards().Forget();
    co_await PopupBase::Show(std::move(args));
}

// With three product cards they show at about 500, 580 and 660 ms, and the gold cards together at
// 740. packUIs must not change during the waits, as the loop is still iterating it.
engine::Task<> PopupShop::ShowCards() {
    co_await engine::BindTo(this);
    co_await engine::Delay(kFirstCardMs, engine::DelayClock::Unscaled);
    for (const engine::Ref<PackUI>& card : packUIs) {
        if (card) card->Show();
        co_await engine::Delay(kNextCardMs, engine::DelayClock::Unscaled);
    }
    for (const engine::Ref<PackGold>& card : packGolds)
        if (card) card->Show();
    if (btnClose) btnClose->onClick.AddListener(engine::Action<>::Bind(this, &PopupShop::OnClose));
}

void PopupShop::OnClose() {
    if (engine::RectTransform* title = Rect(gobTitle)) engine::tween::AnchoredPositionY(title, kTitleGoneY, kTitleSeconds);
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseDialog().Forget();
}

}  // namespace game
