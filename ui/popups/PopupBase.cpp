#include "ui/popups/PopupBase.h"

#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"

namespace game {

engine::Task<> PopupBase::Show(std::vector<std::any> /*args*/) {
    co_await engine::Yield();
    isShown_ = true;
}

engine::Task<> PopupBase::Close() {
    engine::Object::Destroy(gameObject());
    co_await engine::Yield();
}

void PopupBase::CloseImmediate() { engine::Object::DestroyImmediate(gameObject()); }

}  // namespace game
