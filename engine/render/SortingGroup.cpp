/*
 * Translates between layer names and the stored id through SortingLayer; only the id is kept, so
 * the name is looked up afresh on each call.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/SortingLayer.h"

namespace engine {

std::string SortingGroup::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerId_);
}

void SortingGroup::SetSortingLayerName(const std::string& name) {
    sortingLayerId_ = SortingLayer::NameToID(name);
}

}  // namespace engine
