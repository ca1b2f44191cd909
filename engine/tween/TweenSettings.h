#pragma once
// Class-wide settings of the tween library.

#include "engine/core/Statics.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenSettings {
    /// The default ease the engine starts with.
    static constexpr Ease kEngineDefaultEase = Ease::OutQuad;
    /// The ease of every tween created while it holds and not given one of its own. A sequence
    /// as a whole is linear unless it is given an ease, so its steps keep their times.
    static inline Ease defaultEase = kEngineDefaultEase;
    static inline StaticReset<Ease> defaultEaseReset{defaultEase};
};

}  // namespace engine
