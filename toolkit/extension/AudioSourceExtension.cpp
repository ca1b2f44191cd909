#include "toolkit/extension/AudioSourceExtension.h"

#include "engine/math/Random.h"

namespace game::AudioSourceExtension {

// The pitch is set before the clip starts; a pitchVariant of 0.2 draws from 0.8 to 1.2, and 0
// gives exactly 1.
void PlaySfx(const engine::Ref<engine::AudioSource>& audioSource, engine::AudioClip* clip,
             float volumeScale, float pitchVariant) {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    source->pitch = engine::Random::Range(1 - pitchVariant, 1 + pitchVariant);
    source->PlayOneShot(clip, volumeScale);
}

}  // namespace game::AudioSourceExtension
