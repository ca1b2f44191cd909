#pragma once
// A group of a Bexo room's objects that completes as one; the groups complete in order.

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"

namespace game {

class BexoRoomItemBase;

struct StepSort {
    std::vector<engine::Ref<BexoRoomItemBase>> items;
    /// Raised when every object of the group is placed.
    engine::AuthoredEvent<> OnStepDone;
};

/// What a Bexo room's boosters are doing; the controller uses None and Compass.
enum class BoosterUsingType : int32_t { None = 0, MoveTaret = 1, FreezeTime = 2, Compass = 3 };

}  // namespace game
