#pragma once
// Stand-in quick-buy popup (template "PopupMoreBooster"): pauses the room while open and sells
// GetBoosterClaimByVideoPopupQuickBuy boosters for that many times GetBoosterCostPopupQuickBuy
// gold, or for a video (no ad network is behind it here: a press counts as a watched video).
// A purchase flies the boosters to their button and runs the opener's callback. Every close shows
// the GamePlay banner and resumes the room.

#include "core/vocabulary/GameEnums.h"
#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupMoreBooster : public PopupBase {
public:
    engine::Ref<engine::Button> btnBuyGold;
    engine::Ref<engine::Button> btnFree;
    /// The booster's picture; the fly-in starts from it.
    engine::Ref<engine::Image> imgIcon;
    /// Optional labels: "x" and the amount, and the gold price.
    engine::Ref<engine::Text> txtNumberAdd;
    engine::Ref<engine::Text> txtCost;

    void Awake() override;
    /// Args: [booster (CurrencyType), callback (engine::Action<>)].
    engine::Task<> Show(std::vector<std::any> args) override;
    engine::Task<> Close() override;
    /// With too little gold only the callback runs (there is no shop here) and nothing is spent.
    void OnBuyGold();
    void OnFree();

private:
    void Bought(const std::string& source);
    [[nodiscard]] int32_t Amount() const;
    [[nodiscard]] int32_t Price() const;

    CurrencyType booster_ = CurrencyType::None;
    engine::Action<> callback_;
    bool bought_ = false;
};

}  // namespace game
