#pragma once
// Sounds with a random pitch.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"

namespace game::AudioSourceExtension {

/// When the source exists: sets its pitch to a draw over [1 − pitchVariant, 1 + pitchVariant]
/// and plays the clip once over whatever it plays, at volumeScale. The pitch stays set, so the
/// source's later sounds keep it.
void PlaySfx(const engine::Ref<engine::AudioSource>& audioSource, engine::AudioClip* clip,
             float volumeScale = 1, float pitchVariant = 0.2f);

}  // namespace game::AudioSourceExtension
