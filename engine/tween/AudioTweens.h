#pragma once
// Tweens of audio sources. The target is the source. Seconds.

#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
}

namespace engine::tween {

/// The source's volume, 0..1.
Tween Volume(AudioSource* source, float end, float seconds);

}  // namespace engine::tween
