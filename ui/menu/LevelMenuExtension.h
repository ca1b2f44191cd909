#pragma once
// The home room's star flight to the home screen's star chest: one star effect per star earned
// since the chest last showed them, each adding one to the chest as it lands. The home room
// reaches it as its StarFlight.

#include <vector>

#include "core/facades/StarFlight.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"

namespace game {

class LevelMenuExtension : public engine::Behaviour, public StarFlight {
public:
    /// Points of the room where flying stars appear.
    std::vector<engine::Ref<engine::Transform>> transPointAppears;
    /// Where stars land while no home screen is there (a room shown on its own).
    engine::Ref<engine::Transform> transChestTarget;

    /// Started by the home room on its own object: waits 0.3 s, then flies
    /// starTempAddByMultiLevel stars (template "VFXStarToChestMenu"), one every 0.1 s, and
    /// refreshes the chest from the wallet 0.7 s after the last one started.
    engine::Routine ShowStarForChest() override;

private:
    engine::Routine FlyOne();
    /// The chest's point in the room now.
    [[nodiscard]] engine::Vector3 ChestPoint(engine::Vector3 fallback) const;
};

}  // namespace game
