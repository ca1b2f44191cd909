#pragma once
// Makes the renderers of its object and descendants sort as one unit among the others, by the
// group's layer and order; inside the group they sort among themselves as usual.

#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"

namespace engine {

class SortingGroup : public Behaviour {
public:
    int32_t sortingOrder = 0;
    [[nodiscard]] int sortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id) { sortingLayerId_ = id; }
    /// An unknown name selects "Default".
    [[nodiscard]] std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);

private:
    int sortingLayerId_ = 0;
};

}  // namespace engine
