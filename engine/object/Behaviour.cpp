/*
 * Connects a behaviour to the engine: the Engine methods turn lifecycle steps into the overridable
 * hooks, and routines and delayed calls go to the current Scheduler. The behaviour passes itself
 * as host or owner, which is how its own work is later found and stopped.
 */
#include "engine/object/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"

namespace engine {

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // Only the object's active state is tested, not enabled(), so a disabled behaviour can still
    // start a routine.
    if (!gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return {};
    }
    // Its host is gone by the end of the frame, and the routine with it.
    if (isBeingDestroyed()) {
        Log::Error("Coroutine couldn't be started because the game object '" + name() + "' is being destroyed!");
        return {};
    }
    return StartRoutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    // The empty handle is ruled out before its id is used, and a routine hosted by another
    // behaviour is left running.
    if (routine && Scheduler::Current().HostOf(routine.id()) == this) Scheduler::Current().Stop(routine.id());
}

void Behaviour::StopAllCoroutines() { Scheduler::Current().StopAllOf(this); }

void Behaviour::Invoke(Action<> action, float seconds) { Scheduler::Current().Invoke(this, std::move(action), seconds); }

void Behaviour::InvokeRepeating(Action<> action, float seconds, float repeatRate) {
    Scheduler::Current().Invoke(this, std::move(action), seconds, repeatRate);
}

void Behaviour::CancelInvoke() { Scheduler::Current().CancelInvoke(this); }
void Behaviour::CancelInvoke(const Action<>& action) { Scheduler::Current().CancelInvoke(this, action); }
bool Behaviour::IsInvoking() const { return Scheduler::Current().IsInvoking(this); }
bool Behaviour::IsInvoking(const Action<>& action) const { return Scheduler::Current().IsInvoking(this, action); }

void Behaviour::EngineAwake() { Awake(); }

void Behaviour::EngineEnable() {
    // Start is queued rather than called, and enabling again after it has started queues nothing.
    if (!started_) ObjectWorld::Current().QueueStart(this);
    OnEnable();
}

void Behaviour::EngineDisable() { OnDisable(); }

void Behaviour::EngineDestroy() {
    // Pairs OnDestroy with Awake: a behaviour that never awoke gets neither.
    if (awakened()) OnDestroy();
}

}  // namespace engine
