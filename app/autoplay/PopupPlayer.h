#pragma once
// How the autoplayer answers the popup on top, as a player would: it takes what a popup offers
// for free (a claim, a free video, the next level) and closes the rest; a popup it does not know
// it closes with the back key.

#include "engine/input/InputDriver.h"

namespace game::autoplay {

class PopupPlayer {
public:
    /// Queues a tap (or the back key) when a popup is on top and the host takes input; whether
    /// it did. Nothing while a popup opens or closes.
    bool Next(engine::InputDriver& input);
};

}  // namespace game::autoplay
