#pragma once
// A room whose first phase throws pieces into a bin that bobs to draw the eye: the bob loops
// until the first throw and then settles the bin at its rest height and scale, for good.

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "levels/controllers/OutroCutsceneLevel.h"

namespace game {

class BinPhaseLevel : public OutroCutsceneLevel {
public:
    engine::Ref<engine::Transform> bin;
    /// The bob was stopped; it never starts again.
    bool isStopAnimBin = false;
    /// The running bob.
    engine::Sequence seqBinAnim;

    /// Starts the bob from the bin's present height and vertical scale: +0.1 of each in 0.3 s,
    /// in and out for ever.
    void DOBinAnim();
    /// Ends the bob and settles the bin at `restY` (local) and vertical scale `restScaleY` in 0.3 s.
    void StopAnimBin(float restY, float restScaleY);

protected:
    using OutroCutsceneLevel::OutroCutsceneLevel;
    /// At a throw: the first one stops the bob at the rest values.
    void StopBobAtFirstThrow(float restY, float restScaleY);
};

}  // namespace game
