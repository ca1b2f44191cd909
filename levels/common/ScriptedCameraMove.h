#pragma once
// A level script's own camera move. The camera refuses moves while panning is forbidden, which
// would leave a scripted shot (the next phase's part of the room) off screen whenever the room
// forbids panning; the script's move always happens, and never gives the player a pan the room
// did not already allow.

#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"
#include "frameworks/zarim/HCameraControl.h"

namespace game {

/// Moves `cam` to `to` over `seconds`; afterwards panning is allowed when `allowPanAfter` and it
/// was allowed before the move. `onComplete` runs when the move ends.
void MoveCameraScripted(HCameraControl& cam, engine::Vector2 to, float seconds, bool allowPanAfter,
                        engine::Action<> onComplete = nullptr);

}  // namespace game
