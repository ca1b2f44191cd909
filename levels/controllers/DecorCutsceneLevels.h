#pragma once
// Rooms whose end scene is played by a piece of decor once the outro's camera move ends: 467's
// duck jumping into the bath, 471's big rabbit after a zoom.

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "levels/controllers/OutroCutsceneLevel.h"
#include "levels/decor/BathroomDecor.h"
#include "levels/decor/HPlayBigRabitAnim.h"

namespace game {

class Level467 : public OutroCutsceneLevel {
public:
    engine::Ref<HWumbaDuck> duck;

    Level467() : OutroCutsceneLevel(5) {}
    void OnEndCamMove() override;
};

class Level471 : public OutroCutsceneLevel {
public:
    engine::Ref<HPlayBigRabitAnim> bigRabitAnim;
    /// Orthographic half-height the end scene zooms to.
    float othorZoomAnimEndGame = 5;
    /// Seconds.
    float durationZoomAnimEndGame = 2;

    Level471() : OutroCutsceneLevel(6) {}
    void OnEndCamMove() override;

private:
    engine::Routine IEZoomThenRabbit();
};

}  // namespace game
