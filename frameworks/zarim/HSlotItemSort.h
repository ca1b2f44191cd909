#pragma once
// One slot shared by interchangeable slot items; taken for good by the first item that fills it.

#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HSlotItemSort : public HUMonoBehavior {
public:
    /// False until the slot's first frame, then true until an item takes it.
    [[nodiscard]] bool IsEmpty() const { return isEmpty_; }
    void SetIsEmpty(bool value) { isEmpty_ = value; }

    void Start() override { isEmpty_ = true; }

private:
    bool isEmpty_ = false;
};

}  // namespace game
