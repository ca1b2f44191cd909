#pragma once
// Authoring helper: orders an object's active children by name.

#include "engine/object/Behaviour.h"

namespace game {

class BexoSortByName : public engine::Behaviour {
public:
    /// The active direct children by name (ascending, ties keeping their order) take sibling
    /// indices 0, 1, 2 ... in that order; inactive children follow them.
    void SortChildrenByName();
};

}  // namespace game
