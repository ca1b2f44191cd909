#pragma once
// A gold card of the shop: an in-app gold pack, or (product None) the free card that pays
// `goldReward` gold for a rewarded video once per local day, counting down to the next midnight
// while it waits.

#include <cstdint>

#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "ui/shop/PackUI.h"

namespace game {

class PackGold : public PackUI {
public:
    /// The gold the card gives.
    engine::Ref<engine::Text> txtTitle;
    /// The free card's gold.
    int32_t goldReward = 80;
    /// Seconds until the free card is due again; 0 or less means free now.
    int32_t secondTotal = 0;

    /// Font sizes of the price text: "Free", and the countdown.
    static constexpr int kFreeFontSize = 61;
    static constexpr int kCountdownFontSize = 40;

    /// A gold pack shows as a product card with its gold; the free card with its due time.
    void Show() override;
    void AutoComplete() override;
    /// Reads when the free card is due, by the web clock (the device's offline), and shows
    /// "Free" or starts the countdown.
    engine::Task<> ShowUITimer();
    /// The countdown's once-a-second tick, on the game clock.
    void Act_EventTimeStep();

    void OnDestroy() override;

private:
    void OnFreeClaim();
    void ShowFree();
};

}  // namespace game
