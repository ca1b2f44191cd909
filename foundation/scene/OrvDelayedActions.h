#pragma once
// Authored event lists fired after a delay of game time, at random, or on a tap. Their routines
// run on the component, so deactivating it first means a pending delay never fires.

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

class OrvDelayedAction : public engine::Behaviour {
public:
    /// Seconds of game time; 0 or less fires within the call.
    float delay = 1;
    engine::AuthoredEvent<> action;
    bool invokeOnEnable = true;

    void OnEnable() override {
        if (invokeOnEnable) InvokeAction();
    }
    /// Each call runs its own delay.
    void InvokeAction() { StartCoroutine(Run()); }

private:
    engine::Routine Run();
};

struct DelayedAction {
    /// Seconds of game time; always at least until a later frame.
    float delay = 0;
    std::vector<engine::AuthoredEvent<>> actions;
};

class OrvDelayedActionGroup : public engine::Behaviour {
public:
    bool playOnEnable = true;
    std::vector<DelayedAction> delayedActions;

    void OnEnable() override {
        if (playOnEnable) Play();
    }
    /// Starts one delay per element, all at once.
    void Play();

private:
    engine::Routine Run(size_t index);
};

class OrvRandomAction : public engine::Behaviour {
public:
    bool playOnEnable = true;
    std::vector<engine::AuthoredEvent<>> actions;

    void OnEnable() override {
        if (playOnEnable) Play();
    }
    /// Invokes one of the lists, with equal chances; nothing for none.
    void Play();
};

/// Invokes its list when a press that began on the object's collider is released over it.
class OnClickAction : public engine::Behaviour {
public:
    engine::AuthoredEvent<> onClick;
    void OnMouseUpAsButton() override { onClick.Invoke(); }
};

}  // namespace game
