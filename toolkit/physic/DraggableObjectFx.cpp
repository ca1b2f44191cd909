/*
 * Turns the pick and release events of a drag component into one sound request and one haptic
 * request each. Awake registers both handlers and OnDestroy removes the same pair; when no
 * component is found, neither event is heard.
 */
#include "toolkit/physic/DraggableObjectFx.h"

#include "engine/object/GameObject.h"
#include "platform/core/Services.h"
#include "toolkit/extension/AudioSourceExtension.h"

namespace game {

void DraggableObjectFx::Awake() {
    // An assigned component wins over the lookup. The result is stored in the field, so OnDestroy
    // unregisters from the same component.
    if (!draggableObject) draggableObject = gameObject()->GetComponent<DraggableObject>();
    if (!draggableObject) return;
    draggableObject->OnStartDrag.AddListener(engine::Action<>::Bind(this, &DraggableObjectFx::OnPick));
    draggableObject->OnEndDrag.AddListener(engine::Action<>::Bind(this, &DraggableObjectFx::OnRelease));
}

// The drag component may outlive this one; it must not call back into it then.
void DraggableObjectFx::OnDestroy() {
    if (!draggableObject) return;
    draggableObject->OnStartDrag.RemoveListener(engine::Action<>::Bind(this, &DraggableObjectFx::OnPick));
    draggableObject->OnEndDrag.RemoveListener(engine::Action<>::Bind(this, &DraggableObjectFx::OnRelease));
}

void DraggableObjectFx::OnPick() {
    AudioSourceExtension::PlaySfx(audioSource, sfxStartDrag.get(), 1, 0.2f);
    platform::Services::haptics().Play(hapticStartDrag);
}

void DraggableObjectFx::OnRelease() {
    AudioSourceExtension::PlaySfx(audioSource, sfxEndDrag.get(), 1, 0.2f);
    platform::Services::haptics().Play(hapticEndDrag);
}

}  // namespace game
