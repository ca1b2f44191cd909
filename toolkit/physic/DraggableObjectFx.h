#pragma once
// A sound (random pitch) and a haptic pulse at the pick and at the release of a DraggableObject.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "platform/haptics/Haptics.h"
#include "toolkit/physic/DraggableObject.h"

namespace game {

class DraggableObjectFx : public engine::Behaviour {
public:
    /// The one on this object when unset.
    engine::Ref<DraggableObject> draggableObject;
    /// Optional: without it only the pulses play.
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioClip> sfxStartDrag;
    platform::HapticType hapticStartDrag = platform::HapticType::Selection;
    engine::Ref<engine::AudioClip> sfxEndDrag;
    platform::HapticType hapticEndDrag = platform::HapticType::Selection;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPick();
    void OnRelease();
};

}  // namespace game
