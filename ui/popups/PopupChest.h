#pragma once
// The star chest popup (template "PopupOpenChest"): the progress towards the stars that open the
// chest; with enough stars the chest opens by itself, pays 100 gold and two different boosters and
// takes the stars. The first claim ever asks for a rating.

#include <any>
#include <vector>

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupChestRewardUI.h"
#include "ui/popups/PopupChestUI.h"

namespace game {

class PopupChest : public PopupBase {
public:
    PopupChestUI chestProgress;
    PopupChestRewardUI chestRewardUI;

    /// Starts the progress display, then the base show; the arguments are not used.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// Hides the chest, shows the Menu banner, then the base close.
    engine::Task<> Close() override;
    /// Closes the popup through the host, for buttons.
    void CallClose();
    /// Grants the reward and lays it out; nothing once the popup is closing.
    void ShowReward();
    void RefreshProgressbar();

    [[nodiscard]] bool isClosing() const { return closing_; }

private:
    bool closing_ = false;
};

}  // namespace game
