#include "ui/popups/PopupBase.h"

#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "foundation/audio/AudioManager.h"

namespace game {

engine::Task<> PopupBase::Show(std::vector<std::any> /*args*/) {
    co_await engine::BindTo(this);
    co_await engine::Yield();
    forceAnchor.Show();
    AudioManager::PlaySFX(CommonSound::PopupAppear, 1.0f);
    isShown_ = true;
}

engine::Task<> PopupBase::Close() {
    const engine::Ref<engine::GameObject> self = gameObject();
    // The popup is gone once this wait ends: nothing below may touch it.
    co_await forceAnchor.Close([self] {
        if (self) engine::Object::Destroy(self.get());
    });
    if (self) engine::Object::Destroy(self.get());
    co_await engine::Yield();
}

void PopupBase::CloseImmediate() { engine::Object::DestroyImmediate(gameObject()); }

}  // namespace game
