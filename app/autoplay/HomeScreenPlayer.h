#pragma once
// How the autoplayer plays the home screen: it opens the star chest when it is ready, and
// otherwise starts the next level by tapping its cell in the level list, dragging the list first
// when the cell is out of view.

#include "engine/input/InputDriver.h"

namespace game::autoplay {

class HomeScreenPlayer {
public:
    /// Queues the next touches when the home screen shows its list and nothing covers it;
    /// whether it did.
    bool Next(engine::InputDriver& input);
};

}  // namespace game::autoplay
