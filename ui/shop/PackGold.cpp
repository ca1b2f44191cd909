/*
 * Drives a gold card that is either a shop purchase or, when shopID is None, a daily gift paid for
 * with a video. For the gift, secondTotal is the shared gate: above 0 the card counts down and
 * refuses claims, at 0 or below it reads "Free". ShowUITimer sets it from the stored claim and the
 * fetched time, and a per-second tick lowers it. A claim pays, stores its time and then runs
 * ShowUITimer again.
 */
#include "ui/shop/PackGold.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/object/GameObject.h"
#include "foundation/host/HEvent.h"
#include "foundation/net/HNet.h"
#include "foundation/text/HDateTime.h"
#include "services/ads/AdsManager.h"
#include "services/purchases/IAPManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/shop/CardParts.h"
#include "ui/shop/FreeGoldClock.h"

namespace game {

namespace {
constexpr int32_t kDaySeconds = 86400;
constexpr const char* kFreeGoldSource = "ShopGold80";

// A card never claimed counts from year 1, some 64 billion seconds ago, which does not fit in 32
// bits; a plain cast could turn it into a positive wait. Clamped, it stays negative and due.
int32_t Clamped(int64_t seconds) {
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// After a paid video: the gold and the claim's time are the player's even if the shop has gone.
engine::Task<> PayFreeGold(engine::Ref<PackGold> card, int32_t gold) {
    // Paid before the first wait, so a slow clock or a closed shop cannot hold the gold back.
    GameData::ChangeCurrency(CurrencyType::Gold, gold, kFreeGoldSource);
    // Shuts the gate for a provisional full day while the time is being fetched; ShowUITimer then
    // replaces it with the real wait.
    if (card) card->secondTotal = kDaySeconds;
    const HNet::ClockResult now = co_await HNet::GetLocalTimeWithGoogle();
    // Must come before ShowUITimer, which reads the stored claim back.
    free_gold::StoreClaim(now.second);
    if (card) card->ShowUITimer().Forget();
}
}  // namespace

void PackGold::Show() {
    if (shopID != ShopID::None) {
        if (txtTitle && IAPManager::ins) txtTitle->text = std::to_string(IAPManager::ins->GetBenefit(shopID, CurrencyType::Gold));
        PackUI::Show();
        return;
    }
    if (txtTitle) txtTitle->text = std::to_string(goldReward);
    Appear();
    ShowFree();
}

void PackGold::ShowFree() {
    const engine::Ref<PackGold> self = this;
    // The card is a parameter and not a capture: a coroutine keeps its parameters in its frame,
    // while the lambda object itself is gone after this statement.
    [](engine::Ref<PackGold> card) -> engine::Task<> {
        co_await card->ShowUITimer();
        if (!card || !card->btnBuy) co_return;
        // The listener is added after the timer is known, so an earlier press cannot claim on an
        // unset wait. Removing it first keeps it single when the card is shown again.
        card->btnBuy->onClick.RemoveListener(engine::Action<>::Bind(card.get(), &PackGold::OnFreeClaim));
        card->btnBuy->onClick.AddListener(engine::Action<>::Bind(card.get(), &PackGold::OnFreeClaim));
    }(self).Forget();
}

engine::Task<> PackGold::ShowUITimer() {
    co_await engine::BindTo(this);
    // Never claimed: the first day of year 1, long due.
    const DateTime last = free_gold::LastClaim().value_or(DateTime{});
    if (txtCost) txtCost->text.clear();
    const HNet::ClockResult now = co_await HNet::GetLocalTimeWithGoogle();
    secondTotal = Clamped(free_gold::SecondsUntilNextDay(last, now.second));
    // Removed before any adding, so repeated calls leave at most one tick and the count does not
    // run at double speed.
    HEvent::RemoveActionPerSecond(engine::Action<>::Bind(this, &PackGold::Act_EventTimeStep));
    if (secondTotal <= 0) {
        if (txtCost) {
            txtCost->fontSize = kFreeFontSize;
            txtCost->text = "Free";
        }
        co_return;
    }
    if (txtCost) txtCost->fontSize = kCountdownFontSize;
    HEvent::AddActionPerSecond(engine::Action<>::Bind(this, &PackGold::Act_EventTimeStep));
}

// From 2 the tick goes to 1 and shows the time; from 1 it goes to 0, shows "Free" and unhooks
// itself, which opens the gate for OnFreeClaim.
void PackGold::Act_EventTimeStep() {
    --secondTotal;
    if (secondTotal > 0) {
        if (txtCost) txtCost->text = HDateTime::ToDynamicShowDateTime(secondTotal);
        return;
    }
    if (txtCost) {
        txtCost->fontSize = kFreeFontSize;
        txtCost->text = "Free";
    }
    HEvent::RemoveActionPerSecond(engine::Action<>::Bind(this, &PackGold::Act_EventTimeStep));
}

// The tick is bound to this card, so it must be unhooked before the card goes.
void PackGold::OnDestroy() { HEvent::RemoveActionPerSecond(engine::Action<>::Bind(this, &PackGold::Act_EventTimeStep)); }

void PackGold::OnFreeClaim() {
    // Tested before TakeTap, so a press made too early gets the toast and does not take the tap.
    if (secondTotal > 0) {
        ToastManager::Show(engine::LocalizationSettings::GetLocalizedString(Static::LocalizeTable, "key_takeittomorrow"));
        return;
    }
    if (!TakeTap()) return;
    const engine::Ref<PackGold> self = this;
    // Copied now, so the reward can be paid in full even if the card is gone when the video ends.
    const int32_t gold = goldReward;
    AdsManager::ShowVideo(RewardPos::ShopGold80, [self, gold] {
        // A second reward for the same day (a late answer after another claim) pays nothing.
        if (self && self->secondTotal > 0) return;
        if (self) self->Answered();
        PayFreeGold(self, gold).Forget();
    });
}

void PackGold::AutoComplete() {
    // The paths follow the card's layout: under the first child, child 0 is the title and child 2
    // the button, whose own first child is the cost text. Moving those children breaks the lookup.
    btnBuy = card_parts::ButtonAt(transform(), {0, 2});
    txtCost = card_parts::TextAt(transform(), {0, 2, 0});
    txtTitle = card_parts::TextAt(transform(), {0, 0});
}

}  // namespace game
