#pragma once
// A hidden host, kept across scene loads, for the routines and end-of-frame actions of code that
// is not a component.

#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

class OrvCoroutineHost : public engine::Behaviour {
public:
    /// The host on "OrvCoroutineHost", made (and kept across scene loads) when there is none.
    [[nodiscard]] static OrvCoroutineHost* instance();
    /// A new object with a host component, and nothing else.
    [[nodiscard]] static OrvCoroutineHost* GetInstance();

    /// Stops stopCor when given, then starts startCor on the host.
    static engine::Coroutine StartCor(engine::Routine startCor, const engine::Coroutine& stopCor = {});
    /// Stops the routine when a handle is given; returns whether one was given.
    static bool StopCor(const engine::Coroutine& cor);
    /// With unique, the action's last registration is removed before it is appended.
    static void AddToLateUpdate(engine::Action<> action, bool unique = true);
    static void RemoveFromLateUpdate(const engine::Action<>& action);

    /// Run once per frame after every Update, in the order added.
    engine::MulticastAction<> onLateUpdate;

    void LateUpdate() override { onLateUpdate.Invoke(); }

private:
    static inline engine::Ref<OrvCoroutineHost> _instance;
    static inline engine::StaticReset instanceReset{_instance};
};

}  // namespace game
