#pragma once
// The base of the Kestrum room's input controllers (the drag controller and the camera rig): a
// switch the level controller flips and a flag that says a gesture is under way.

#include <span>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game::kestrum {

class BaseController : public engine::Behaviour {
public:
    /// Whether the controller reads input; off until the level switches it on.
    bool IsControllable = false;
    /// A gesture is under way (an item held, a swipe running).
    bool InUse = false;

    /// Stores `value` in IsControllable; controllers add what switching means for them.
    virtual void SetControl(bool value) { IsControllable = value; }

    /// Whether any of them is in use; false for none.
    [[nodiscard]] static bool IsAnyControllerInUse(std::span<const engine::Ref<BaseController>> controllers) {
        for (const engine::Ref<BaseController>& controller : controllers)
            if (controller && controller->InUse) return true;
        return false;
    }
};

}  // namespace game::kestrum
