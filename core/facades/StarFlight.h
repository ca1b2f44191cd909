#pragma once
// The home room's flight of newly earned stars to the home screen's star chest. It is a
// component of the room itself, reached through the room's authored field (an
// engine::InterfaceRef<StarFlight>), not installed class-wide.

#include "engine/routine/Routine.h"

namespace game {

class StarFlight {
public:
    /// Started by the home room on its own object: flies one star per star waiting for the chest.
    virtual engine::Routine ShowStarForChest() = 0;

protected:
    ~StarFlight() = default;
};

}  // namespace game
