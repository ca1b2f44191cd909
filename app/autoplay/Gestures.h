#pragma once
// Finger moves and buttons the strategies share.

#include <vector>

#include "app/autoplay/RoomStrategy.h"
#include "engine/math/Vector2.h"

namespace game::autoplay {

/// A finger's path from `from` to `to` in `steps` even frames, then `holdFrames` frames still at
/// `to` (so that what follows the finger catches up).
[[nodiscard]] std::vector<engine::Vector2> DragPath(engine::Vector2 from, engine::Vector2 to, int steps, int holdFrames);
/// Moves a finger that is down from `from` to `to` in `steps` even frames, leaving it down.
void MoveFinger(engine::InputDriver& input, engine::Vector2 from, engine::Vector2 to, int steps);
/// Taps the Hint button when it is shown, unlocked, stocked and has something to do; whether it
/// did.
bool TapHintButton(PlayContext& context);
/// The screen point of a viewport point (0..1 across and up).
[[nodiscard]] engine::Vector2 ScreenOfViewport(float x, float y);

}  // namespace game::autoplay
