/*
 * Gives static callers one lazily made component to run routines and late-update actions on. Each
 * static operation goes through instance(), which builds the host on first need and caches it in
 * _instance.
 */
#include "foundation/util/OrvCoroutineHost.h"

#include "engine/object/GameObject.h"

namespace game {

OrvCoroutineHost* OrvCoroutineHost::GetInstance() {
    return engine::GameObject::Create("GameObject")->AddComponent<OrvCoroutineHost>();
}

OrvCoroutineHost* OrvCoroutineHost::instance() {
    if (!_instance) {
        OrvCoroutineHost* host = GetInstance();
        host->gameObject()->SetName("OrvCoroutineHost");
        engine::Object::DontDestroyOnLoad(host->gameObject());
        _instance = host;
    }
    return _instance.get();
}

engine::Coroutine OrvCoroutineHost::StartCor(engine::Routine startCor, const engine::Coroutine& stopCor) {
    OrvCoroutineHost* host = instance();
    if (stopCor) host->StopCoroutine(stopCor);
    return host->StartCoroutine(std::move(startCor));
}

// The empty handle is rejected before instance() is called, so it never creates a host.
bool OrvCoroutineHost::StopCor(const engine::Coroutine& cor) {
    if (!cor) return false;
    instance()->StopCoroutine(cor);
    return true;
}

void OrvCoroutineHost::AddToLateUpdate(engine::Action<> action, bool unique) {
    OrvCoroutineHost* host = instance();
    // Removing before adding keeps a repeated action from running twice per frame, and moves it to
    // the end of the order.
    if (unique) host->onLateUpdate.Remove(action);
    host->onLateUpdate.Add(std::move(action));
}

void OrvCoroutineHost::RemoveFromLateUpdate(const engine::Action<>& action) { instance()->onLateUpdate.Remove(action); }

}  // namespace game
