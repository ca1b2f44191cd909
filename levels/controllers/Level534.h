#pragma once
// The gym: when the outro's camera move ends, the weight-lifting dog and the running rabbit
// change to their end-of-level moves, through the outro's 8.5 s.

#include "engine/object/Ref.h"
#include "levels/controllers/OutroCutsceneLevel.h"
#include "levels/decor/GymCharacters534.h"

namespace game {

class Level534 : public OutroCutsceneLevel {
public:
    engine::Ref<HDogGymerAnim534> dogGymerAnim;
    engine::Ref<HRabitRunnerAnim534> rabbitRunnerAnim;

    Level534() : OutroCutsceneLevel(8.5f) {}
    void OnEndCamMove() override;
};

}  // namespace game
