/*
 * Shows the shop and remove-ads buttons and leads their taps to the popups of DialogCanvas.
 * Activation may be repeated: each handler is removed before it is added, so one tap calls it
 * once. OpenShopFrom also serves the gold counter and uses the button's interactable state as a
 * lock while the popup is awaited.
 */
#include "ui/menu/UIButtons.h"

#include "core/data/GameData.h"
#include "foundation/net/HNet.h"
#include "foundation/text/DateTime.h"
#include "services/ads/AdsManager.h"
#include "ui/menu/UIChestStar.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/shop/FreeGoldClock.h"

namespace game {

engine::Task<> OpenShopFrom(engine::Ref<engine::Button> button, bool open) {
    if (button) button->SetInteractable(false);
    if (open && DialogCanvas::Instance) co_await DialogCanvas::Instance->ShowPopupShop();
    // Tested again because the button may have gone during the wait.
    if (button) button->SetInteractable(true);
}

void UIButtonRemoveAds::Active() {
    if (GameData::GetTotalLevelCampaignCompleted() <= 1 || AdsManager::isRemoveAds()) return;
    if (gobRemoveAds) gobRemoveAds->SetActive(true);
    if (!btnRemoveAds) return;
    btnRemoveAds->onClick.RemoveListener(engine::Action<>::Bind(this, &UIButtonRemoveAds::OnTap));
    btnRemoveAds->onClick.AddListener(engine::Action<>::Bind(this, &UIButtonRemoveAds::OnTap));
}

void UIButtonRemoveAds::Hide() {
    if (gobRemoveAds) gobRemoveAds->SetActive(false);
}

void UIButtonRemoveAds::OnTap() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->ShowPopupRemoveAds(nullptr);
}

engine::Task<> UIButtonShop::ActiveAsync() {
    if (gobIconShopParent) gobIconShopParent->SetActive(GameData::GetTotalLevelCampaignCompleted() >= requiredLevel);
    if (btnShop) {
        btnShop->onClick.RemoveListener(engine::Action<>::Bind(this, &UIButtonShop::OnTap));
        btnShop->onClick.AddListener(engine::Action<>::Bind(this, &UIButtonShop::OnTap));
    }
    // Before any claim the dot waits for the midnight after today.
    const DateTime last = free_gold::LastClaim().value_or(DateTime::Now());
    // Copied to a local, as is the claim time, so that the code after the waits does not read this
    // struct.
    const engine::Ref<engine::GameObject> dot = gobNoti;
    if (owner) co_await engine::BindTo(owner.get());
    const HNet::ClockResult now = co_await HNet::GetLocalTimeWithGoogle();
    // A claim at 23:00 checked at 00:30 the next day is past its midnight, so the dot rocks;
    // checked at 23:30 it stays hidden.
    SetWobble(dot, free_gold::SecondsUntilNextDay(last, now.second) <= 0);
}

void UIButtonShop::OnTap() {
    if (btnShop && btnShop->interactable()) OpenShopFrom(btnShop, true).Forget();
}

}  // namespace game
