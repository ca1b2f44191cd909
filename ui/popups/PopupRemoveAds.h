#pragma once
// Stand-in remove-ads popup (template "PopupRemoveAds"): buy or close. No store is behind the buy
// button here: a press counts as a successful purchase. Every close shows the Menu banner and
// then runs the opener's callback once.

#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupRemoveAds : public PopupBase {
public:
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnClose;

    void Awake() override;
    /// Args: [callback (engine::Action<>), may be empty].
    engine::Task<> Show(std::vector<std::any> args) override;
    engine::Task<> Close() override;
    void OnBuy();
    void OnClose();

private:
    engine::Action<> onClosed_;
};

}  // namespace game
