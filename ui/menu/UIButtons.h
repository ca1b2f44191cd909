#pragma once
// The home screen's remove-ads button and shop button. The shop button carries a dot from the
// first local midnight after the last free-gold claim, and shows from `requiredLevel` completed
// levels on.

#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"

namespace game {

/// Opens the shop (when `open`) with the button off until the shop is shown, so that a second
/// tap opens nothing more.
engine::Task<> OpenShopFrom(engine::Ref<engine::Button> button, bool open);

struct UIButtonRemoveAds {
    engine::Ref<engine::GameObject> gobRemoveAds;
    engine::Ref<engine::Button> btnRemoveAds;

    /// From two completed levels on, and while ads show: the button, opening the remove-ads offer.
    void Active();
    void Hide();

private:
    void OnTap();
};

struct UIButtonShop {
    engine::Ref<engine::GameObject> gobIconShopParent;
    engine::Ref<engine::Button> btnShop;
    /// The free-gold dot.
    engine::Ref<engine::GameObject> gobNoti;
    /// Completed levels from which the button shows.
    int32_t requiredLevel = 2;
    /// The component whose life bounds the wait for the web clock.
    engine::Ref<engine::Behaviour> owner;

    /// Shows the button when due, takes taps and sets the dot from the web clock (the device's
    /// when it cannot be reached).
    engine::Task<> ActiveAsync();
    /// Nothing to undo.
    void Hide() {}

private:
    void OnTap();
};

}  // namespace game
