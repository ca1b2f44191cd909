#pragma once
// The button row of the older win and lose popups: the same four-button wiring and the same
// slides, with each popup's own fourth button in its place.

#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupAnim.h"

namespace game::button_row {

/// Where each button of the row slides; borrowed for one call.
struct Slots {
    /// The screenshot's frame.
    const engine::Ref<engine::RectTransform>& frame;
    /// The upper pair: home on the left, the popup's way on on the right.
    const engine::Ref<engine::RectTransform>& home;
    const engine::Ref<engine::RectTransform>& across;
    /// The lower pair, which meets in the middle on the way out.
    const engine::Ref<engine::RectTransform>& lowerLeft;
    const engine::Ref<engine::RectTransform>& lowerRight;
};

/// Slides the frame down to y 200 and the buttons in to x -150 / 150 (upper) and -225 / 225 (lower).
void MoveIn(const Slots& slots, engine::Ease ease);
/// Slides the frame up to y 400, the upper pair out to x -500 / 500 and the lower pair to x 0.
void MoveOut(const Slots& slots, engine::Ease ease);

/// Wires replay, home and remove-ads to the members of the same names on `buttons`, then `own` to
/// `ownAction`; `buttons` must outlive its buttons.
template <typename Buttons>
void Wire(Buttons& buttons, const engine::Ref<engine::RectTransform>& own, void (Buttons::*ownAction)()) {
    popup_anim::Wire(buttons.rectBtnReplay, engine::Action<>::Bind(&buttons, &Buttons::Replay));
    popup_anim::Wire(buttons.rectBtnHome, engine::Action<>::Bind(&buttons, &Buttons::Home));
    popup_anim::Wire(buttons.rectBtnRemoveAds, engine::Action<>::Bind(&buttons, &Buttons::RemoveAds));
    popup_anim::Wire(own, engine::Action<>::Bind(&buttons, ownAction));
}

}  // namespace game::button_row
