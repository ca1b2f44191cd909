#pragma once
// The home room's star flight to the home screen's star chest: one star effect per star earned
// since the chest last showed them. The home room reaches it as its StarFlight.

#include <vector>

#include "core/facades/StarFlight.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"

namespace game {

class LevelMenuExtension : public engine::Behaviour, public StarFlight {
public:
    /// Points of the room where flying stars appear.
    std::vector<engine::Ref<engine::Transform>> transPointAppears;
    /// Where the stars fly to: the star chest of the home screen.
    engine::Ref<engine::Transform> transChestTarget;

    /// Started by the home room on its own object: waits 0.3 s, then flies
    /// starTempAddByMultiLevel stars (template "VFXStarToChestMenu"), one every 0.1 s.
    engine::Routine ShowStarForChest() override;

private:
    engine::Routine FlyOne();
};

}  // namespace game
