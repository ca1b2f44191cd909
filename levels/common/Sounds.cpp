#include "levels/common/Sounds.h"

#include <vector>

#include "foundation/audio/AudioManager.h"
#include "platform/core/Services.h"

namespace game {

void PlayOneShot(engine::AudioClip* clip) {
    // Wraps the clip in a one-element list, the form PlaySFX is given here.
    if (clip) AudioManager::PlaySFX(std::vector<engine::Ref<engine::AudioClip>>{clip});
}

void PlayWithHaptic(engine::AudioClip* clip, platform::HapticType type) {
    // The null check sits inside this call, so the pulse below plays either way.
    PlayOneShot(clip);
    platform::Services::haptics().Play(type);
}

}  // namespace game
