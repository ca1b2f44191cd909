#include "core/language/DeeplinkHandle.h"

#include "engine/object/GameObject.h"
#include "platform/core/Services.h"

namespace game {
namespace {

engine::Action<const std::string&> Listener(DeeplinkHandle* handle) {
    return engine::Action<const std::string&>::Bind(handle, &DeeplinkHandle::onDeepLinkActivated);
}

}  // namespace

void DeeplinkHandle::Awake() {
    platform::Device& device = platform::Services::device();
    device.deepLinkActivated.Add(Listener(this));
    if (!device.absoluteURL().empty()) onDeepLinkActivated(device.absoluteURL());
    else deeplinkURL = "[none]";
    engine::Object::DontDestroyOnLoad(gameObject());
}

// The device outlives this component, so its announcement must not reach a destroyed one.
void DeeplinkHandle::OnDestroy() { platform::Services::device().deepLinkActivated.Remove(Listener(this)); }

void DeeplinkHandle::onDeepLinkActivated(const std::string& url) { deeplinkURL = url; }

}  // namespace game
