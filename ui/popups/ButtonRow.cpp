/*
 * Slides the five parts of the row to fixed places, each part on one axis only.
 */
#include "ui/popups/ButtonRow.h"

namespace game::button_row {

using popup_anim::MoveX;
using popup_anim::MoveY;

void MoveIn(const Slots& slots, engine::Ease ease) {
    MoveY(slots.frame, 200, ease);
    MoveX(slots.home, -150, ease);
    MoveX(slots.across, 150, ease);
    MoveX(slots.lowerLeft, -225, ease);
    MoveX(slots.lowerRight, 225, ease);
}

void MoveOut(const Slots& slots, engine::Ease ease) {
    MoveY(slots.frame, 400, ease);
    MoveX(slots.home, -500, ease);
    MoveX(slots.across, 500, ease);
    // Both lower buttons end at x 0, one over the other, rather than leaving the screen.
    MoveX(slots.lowerRight, 0, ease);
    MoveX(slots.lowerLeft, 0, ease);
}

}  // namespace game::button_row
