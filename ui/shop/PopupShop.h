#pragma once
// The shop (template "PopupShop"): its title drops in, then the product cards show one by one,
// then the gold cards; the close button takes taps once every card is there.

#include <any>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupBase.h"
#include "ui/shop/PackGold.h"
#include "ui/shop/PackUI.h"

namespace game {

class PopupShop : public PopupBase {
public:
    /// Hidden in the template until the title has arrived.
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> gobTitle;
    /// In display order.
    std::vector<engine::Ref<PackUI>> packUIs;
    std::vector<engine::Ref<PackGold>> packGolds;

    /// Real milliseconds before the first card, and after each product card.
    static constexpr int kFirstCardMs = 500;
    static constexpr int kNextCardMs = 80;

    /// Starts the title and the cards, then the base show; the arguments are not used.
    engine::Task<> Show(std::vector<std::any> args) override;

private:
    engine::Task<> ShowCards();
    void OnClose();
};

}  // namespace game
