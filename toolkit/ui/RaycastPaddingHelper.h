#pragma once
// Marks an interface element whose ray-cast padding the authoring tool edits; no fields and no
// behaviour while the game runs.

#include "engine/object/Behaviour.h"

namespace game {

class RaycastPaddingHelper : public engine::Behaviour {};

}  // namespace game
