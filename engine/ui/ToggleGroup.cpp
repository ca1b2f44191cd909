/*
 * Keeps a list of toggles consistent, so that switching one on switches the others off.
 * Registering and unregistering edit the list, the queries walk it in registration order, and the
 * switching methods call back into the toggles. Those calls can run listeners that edit the list
 * again, so NotifyToggleOn and SetAllTogglesOff walk a copy of it.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/Toggle.h"

namespace engine {
namespace {
bool Contains(const std::vector<Ref<Toggle>>& toggles, const Toggle* toggle) {
    return std::any_of(toggles.begin(), toggles.end(),
                       [toggle](const Ref<Toggle>& t) { return t.get() == toggle; });
}
}  // namespace

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (!Contains(toggles_, toggle))
        throw std::invalid_argument("Toggle '" + toggle->name() + "' is not part of ToggleGroup '" +
                                    name() + "'");
    // Over a copy: a listener may join or leave the group.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& ref : members) {
        Toggle* other = ref.get();
        if (!other || other == toggle) continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!Contains(toggles_, toggle)) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Entries whose toggle no longer exists are dropped in the same pass.
    std::erase_if(toggles_,
                  [toggle](const Ref<Toggle>& ref) { return !ref || ref.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& ref : toggles_)
        if (Toggle* t = ref.get(); t && t->isOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& ref : toggles_)
        if (Toggle* t = ref.get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool oldAllowSwitchOff = allowSwitchOff;
    // With this flag false, an EnsureValidState call made by a listener during the loop would
    // switch the first toggle back on.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& ref : members) {
        Toggle* t = ref.get();
        if (!t) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = oldAllowSwitchOff;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn()) {
        for (const Ref<Toggle>& ref : toggles_)
            if (Toggle* first = ref.get()) {
                // The loop must end right after this call, because a listener may have changed
                // toggles_ and invalidated the iterator.
                first->SetIsOn(true);
                break;
            }
    }
    // Collected after the step above, so it includes a toggle just switched on. With A and C on
    // out of A, B, C, the list is {A, C} and C goes off.
    const std::vector<Toggle*> on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::EngineEnable() {
    Behaviour::EngineEnable();
    EnsureValidState();
}

}  // namespace engine
