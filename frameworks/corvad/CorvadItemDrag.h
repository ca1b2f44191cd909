#pragma once
// An unfinished kind of shelf-room object that no room uses: its pick and release only log, and
// its jump and placing were never written.

#include <any>
#include <vector>

#include "engine/math/Vector3.h"
#include "frameworks/corvad/ItemBase.h"

namespace game {

class CorvadItemDrag : public ItemBase {
public:
    /// Authored, read by nothing; hides the inherited name.
    std::any itemName;

    void BeginDrag(const std::vector<std::any>& args) override;
    void Dragging(engine::Vector3 /*movement*/, float /*seconds*/) override {}
    void Drop() override;
    /// Throws std::logic_error: not written.
    void ItemJumpUnpack(engine::Vector3 point);
    /// Throws std::logic_error: not written.
    void SetItemTrueSlot();
};

}  // namespace game
