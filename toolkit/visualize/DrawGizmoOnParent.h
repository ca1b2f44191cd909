#pragma once
// Marks an object whose guide shapes the authoring tool draws on its parent; no behaviour while
// the game runs.

#include "engine/object/Behaviour.h"

namespace game {

class DrawGizmoOnParent : public engine::Behaviour {};

}  // namespace game
