#pragma once
// Keeps at most one of its toggles on; unless allowSwitchOff, also at least one once any
// toggle has been registered and the group is enabled.

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    /// Whether the toggle that is on may be switched off by a click, leaving none on.
    bool allowSwitchOff = false;

    /// Switches every other toggle of the group off, notifying them when sendCallback.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    [[nodiscard]] bool AnyTogglesOn() const;
    /// The registered toggles that are on, in registration order.
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    [[nodiscard]] Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    /// Switches the first toggle on when none may be off and none is, and leaves only the first
    /// of several on.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

protected:
    void EngineEnable() override;

private:
    std::vector<Ref<Toggle>> toggles_;  // registration order; destroyed entries are skipped
};

}  // namespace engine
