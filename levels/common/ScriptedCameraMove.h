#pragma once
// A camera move that a level's own script makes. The pan control's move does nothing while the
// player may not pan, which is what keeps a player's drag from fighting a scripted move; a
// level's cutscene must still reach its view in a room where panning is off.

#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"
#include "frameworks/zarim/HCameraControl.h"

namespace game {

/// Moves the camera to `to` over `seconds` whether or not the player may pan now, then leaves
/// panning as `allowMoveWhenDone` says and calls back. Nothing for no camera.
void ScriptedCameraMove(HCameraControl* cam, engine::Vector2 to, float seconds, bool allowMoveWhenDone,
                        engine::Action<> onComplete = nullptr);

}  // namespace game
