/*
 * Builds a tween of a source's volume by handing a getter and a setter to the shared component
 * helper.
 */
#include "engine/tween/AudioTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/ValueTweens.h"

namespace engine::tween {

Tween Volume(AudioSource* source, float end, float seconds) {
    return detail::ComponentTween<float>(
        source, [](AudioSource& s) { return s.volume; },
        [](AudioSource& s, float v) { s.volume = v; }, end, seconds);
}

}  // namespace engine::tween
