#pragma once
// One card of the shop: a product of the store with its price, bought through the purchase
// manager, which grants the goods itself. The free gold card and the remove-ads card derive
// from it.

#include "core/vocabulary/GameEnums.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

struct PurchaseCallBack;

class PackUI : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> txtCost;
    /// The card's group, taken when it shows.
    engine::Ref<engine::CanvasGroup> cgv;
    /// The product; None marks the free gold card.
    ShopID shopID = ShopID::None;

    /// Real seconds a buy button stays deaf after a tap while its request is handled.
    static constexpr float kRequestSeconds = 2;

    /// Fades and shakes the card in, writes its price and takes taps.
    virtual void Show();
    /// Fills the card from its product's row of "ShopBenefits": the authoring tool of the card
    /// templates (titles, grants, discount, the buy button and its price text by child).
    virtual void AutoComplete();
    /// The card shows a button of its own rather than a store product.
    [[nodiscard]] bool isShowButton() const { return shopID == ShopID::None; }

protected:
    /// Fades the card in; the shake or punch is the caller's.
    void Appear();
    /// Whether a tap is taken now: false within kRequestSeconds of the last taken tap, until
    /// its answer has come.
    bool TakeTap();
    /// The answer to the last taken tap has come.
    void Answered() { requestUntil_ = 0; }

private:
    void OnBuy();
    void OnPurchased(PurchaseCallBack result);

    double requestUntil_ = 0;
};

}  // namespace game
