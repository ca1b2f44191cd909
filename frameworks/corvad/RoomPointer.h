#pragma once
// Reads the first finger of a shelf room the way the room's controller and its camera both do:
// the mouse's button 0 in the authoring tool, the first touch everywhere else. A phone takes
// touches, and so does any platform the game does not know, so the room plays wherever a finger
// (or the input driver standing in for one) reaches it.

#include "engine/math/Vector2.h"

namespace game::corvad {

enum class PointerPhase { None, Began, Moved, Ended };

struct PointerEvent {
    /// Mouse: Began the frame button 0 goes down, Moved while it is held, Ended the frame it goes
    /// up. Touch: the first touch's phase; a resting or cancelled touch reads as None.
    PointerPhase phase = PointerPhase::None;
    /// Screen pixels from the bottom left.
    engine::Vector2 position;
    /// Read from the mouse (the authoring tool).
    bool fromMouse = false;
};

/// This frame's event of the first finger.
[[nodiscard]] PointerEvent ReadRoomPointer();

}  // namespace game::corvad
