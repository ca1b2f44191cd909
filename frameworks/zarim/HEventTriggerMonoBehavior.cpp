#include "frameworks/zarim/HEventTriggerMonoBehavior.h"

#include "engine/app/Screen.h"
#include "engine/events/EventTrigger.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"

namespace game {

void HEventTriggerMonoBehavior::Awake() { mainCamera = engine::Camera::main(); }

engine::Vector3 HEventTriggerMonoBehavior::GetMouseWorldPos() {
    const engine::Vector3 screen = engine::Input::mousePosition();
    return mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

engine::Vector3 HEventTriggerMonoBehavior::GetMinScreenBound() {
    return mainCamera->ScreenToWorldPoint({0, 0, mainCamera->nearClipPlane});
}

engine::Vector3 HEventTriggerMonoBehavior::GetMaxScreenBound() {
    return mainCamera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()),
                                           static_cast<float>(engine::Screen::height()), mainCamera->nearClipPlane});
}

void HEventTriggerMonoBehavior::BindPointerRelay() {
    auto* trigger = gameObject()->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<engine::EventTrigger>();
    using Type = engine::EventTriggerType;
    using Hook = void (HEventTriggerMonoBehavior::*)(engine::PointerEventData&);
    const std::pair<Type, Hook> hooks[] = {{Type::PointerDown, &HEventTriggerMonoBehavior::MouseDown},
                                           {Type::PointerUp, &HEventTriggerMonoBehavior::MouseUp},
                                           {Type::Drag, &HEventTriggerMonoBehavior::MouseDrag}};
    for (const auto& pair : hooks) {
        const Hook hook = pair.second;
        engine::EventTrigger::Entry entry;
        entry.eventID = pair.first;
        // Through a Ref, so a relay that outlives its component calls nothing.
        entry.callback.AddPersistentListener([self = engine::Ref<HEventTriggerMonoBehavior>(this), hook](engine::PointerEventData& data) {
            if (self) (self.get()->*hook)(data);
        });
        trigger->triggers.push_back(std::move(entry));
    }
}

}  // namespace game
