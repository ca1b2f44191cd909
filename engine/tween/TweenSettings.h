#pragma once
// Class-wide settings of the tween library.

#include "engine/core/Statics.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenSettings {
    /// The ease of every tween created while it holds and not given one of its own. A sequence
    /// as a whole is linear unless it is given an ease, so its steps keep their times.
    static inline Ease defaultEase = Ease::OutQuad;
    static inline StaticReset<Ease> defaultEaseReset{defaultEase};
};

}  // namespace engine
