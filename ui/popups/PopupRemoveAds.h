#pragma once
// The remove-ads popup (template "PopupRemoveAds"): the store price of "removeads" and a buy
// button; the purchase manager grants the purchase (no ads, 800 gold), and the popup then closes
// on its own. Every
// close shows the Menu banner and then runs the opener's action once (a level passes one that
// resumes it).

#include <any>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/purchases/PurchaseCallBack.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupRemoveAds : public PopupBase {
public:
    engine::Ref<engine::RectTransform> rectGoldBonus;
    engine::Ref<engine::Text> txtCost;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnBuy;
    /// Runs once when the popup closes; may be empty.
    engine::Action<> actCallbackClose;

    /// Args: [close action (engine::Action<>), may be empty or missing].
    engine::Task<> Show(std::vector<std::any> args) override;
    engine::Task<> Close() override;
    /// Closes the top popup.
    void CallClose();
    /// Starts the purchase.
    void RemoveadsAction();

private:
    void OnPurchase(PurchaseCallBack result);
    engine::Task<> CloseAfterPurchase();

    bool wired_ = false;
    bool paid_ = false;
};

}  // namespace game
