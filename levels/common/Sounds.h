#pragma once
// The rooms' pieces play their authored clips through the sound service's list form, so that a
// clip is silent while the player has sound effects off.

#include "engine/audio/AudioClip.h"
#include "platform/haptics/Haptics.h"

namespace game {

/// Plays the clip once; nothing for none.
void PlayOneShot(engine::AudioClip* clip);
/// Plays the clip once (nothing for none) and one haptic pulse of `type`.
void PlayWithHaptic(engine::AudioClip* clip, platform::HapticType type);

}  // namespace game
