#pragma once
// The home screen's gold and star counters, which follow "Evt_ChangeCurrency" while they are
// active. A tap on the gold counter opens the shop once two levels are completed.

#include <any>
#include <vector>

#include "core/vocabulary/GameEnums.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

struct UIGold {
    engine::Ref<engine::GameObject> gobUIGold;
    engine::Ref<engine::Text> txtGold;
    CurrencyType currencyFollow = CurrencyType::None;
    /// The button on gobUIGold, taken on activation.
    engine::Ref<engine::Button> btnGold;

    /// Writes the count, shows the counter, follows the currency and takes taps.
    void Active();
    /// Hides the counter and stops following.
    void Hide();
    void RefreshUI();
    void EvtChangeCurrency(const std::vector<std::any>& args);

private:
    void OnTap();
};

struct UIStar {
    engine::Ref<engine::GameObject> gobUIStar;
    engine::Ref<engine::Text> txtStar;
    CurrencyType currencyFollow = CurrencyType::None;

    void Active();
    void Hide();
    void RefreshUI();
    void EvtChangeCurrency(const std::vector<std::any>& args);
};

/// The currency of an "Evt_ChangeCurrency" (its first argument); None when it has none.
[[nodiscard]] CurrencyType ChangedCurrency(const std::vector<std::any>& args);

}  // namespace game
