#pragma once
// The quick-buy popup (template "PopupMoreBooster"): a booster button with none left opens it over
// the level, which it pauses while it is up. It sells GetBoosterClaimByVideoPopupQuickBuy boosters
// for a rewarded video or for that many times GetBoosterCostPopupQuickBuy gold; with too little
// gold its callback runs and the shop opens. One popup sells once. Every close shows the GamePlay
// banner and resumes the level.

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vocabulary/GameEnums.h"
#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupMoreBooster;

struct ButtonPopupMoreBooster {
    /// The panel.
    engine::Ref<engine::RectTransform> rectMoreBooster;
    /// With buttons.
    engine::Ref<engine::RectTransform> rectButtonFree;
    engine::Ref<engine::RectTransform> rectButtonBuyGold;
    /// The booster's picture; the fly-in starts from it.
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtDesc;
    /// "x" and the amount.
    engine::Ref<engine::Text> txtNumberAdd;
    /// The gold price of the amount.
    engine::Ref<engine::Text> txtCost;
    engine::Ease easeMoveButton = engine::Ease::OutBack;

    /// Fills the popup for `boosterType`; the buttons answer once the picture is there.
    engine::Task<> Setup(PopupMoreBooster& popup, CurrencyType boosterType, engine::Action<> calback);
    void MoveIn();
    void MoveOut();
    void BuyByVideo();
    void BuyByGold();

    [[nodiscard]] int32_t amount() const { return amount_; }
    [[nodiscard]] int32_t price() const { return amount_ * unitPrice_; }

private:
    void Bought(const std::string& source);

    engine::Ref<PopupMoreBooster> popup_;
    CurrencyType booster_ = CurrencyType::None;
    engine::Action<> callback_;
    int32_t amount_ = 0;
    int32_t unitPrice_ = 0;
    bool bought_ = false;
    // Sent to the shop: the popup is on its way out.
    bool leaving_ = false;
};

class PopupMoreBooster : public PopupBase {
public:
    ButtonPopupMoreBooster buttonPopupMoreBooster;

    /// Args: [booster (CurrencyType), close callback (engine::Action<>)]. Pauses the level.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// The GamePlay banner, the move out, the level resumed, the base close.
    engine::Task<> Close() override;
    /// The close button.
    void CallClose();
};

}  // namespace game
