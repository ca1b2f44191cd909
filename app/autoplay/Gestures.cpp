/*
 * Spaces finger positions evenly along a straight line, as a list or sent straight to the input
 * driver, and taps the Hint button once its state and the object found under the point allow it.
 */
#include "app/autoplay/Gestures.h"

#include "app/autoplay/Screen.h"
#include "core/display/CanvasLevel.h"
#include "engine/app/Screen.h"
#include "engine/object/GameObject.h"

namespace game::autoplay {

std::vector<engine::Vector2> DragPath(engine::Vector2 from, engine::Vector2 to, int steps, int holdFrames) {
    std::vector<engine::Vector2> path;
    path.reserve(static_cast<size_t>(steps + holdFrames + 1));
    // 4 steps and 2 hold frames give 7 points: the start, three between, the end, then the end
    // twice more. steps is the divisor, so it must be at least 1.
    for (int i = 0; i <= steps; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    for (int i = 0; i < holdFrames; ++i) path.push_back(to);
    return path;
}

void MoveFinger(engine::InputDriver& input, engine::Vector2 from, engine::Vector2 to, int steps) {
    // Starts at 1 since the finger already rests at `from`.
    for (int i = 1; i <= steps; ++i) input.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
}

bool TapHintButton(PlayContext& context) {
    if (!CanvasLevel::ins) return false;
    const BoosterMoveTargetButton& hint = CanvasLevel::ins->levelUI.boosterMoveTarget;
    if (!hint.btn || !hint.btn->isActiveAndEnabled() || !hint.btn->IsInteractable() || !hint.isUnlock() ||
        !hint.isBoosterAvailble() || !hint.isItemAvail())
        return false;
    // An overlay canvas's world units are screen pixels.
    const engine::Vector3 at = hint.btn->transform()->position();
    // Whatever covers the button would take the touch instead, so no tap is sent then.
    if (TouchedAt({at.x, at.y}).object != hint.btn->gameObject()) return false;
    context.input.Tap({at.x, at.y});
    return true;
}

engine::Vector2 ScreenOfViewport(float x, float y) {
    return {x * static_cast<float>(engine::Screen::width()), y * static_cast<float>(engine::Screen::height())};
}

}  // namespace game::autoplay
