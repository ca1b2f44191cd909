#pragma once
// Rooms whose end scene moves the camera itself during the outro's delay: 493 zooms in on the
// window and sets off fireworks, 505 shows the rabbit couple and then pans to them.

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "levels/controllers/OutroCutsceneLevel.h"

namespace game {

class Level493 : public OutroCutsceneLevel {
public:
    /// Loops from the fireworks on, through the win screen, until the scene ends.
    engine::Ref<engine::AudioClip> effectExplosion;
    engine::Ref<engine::ParticleSystem> fireWork;
    /// Orthographic size of the zoom before the fireworks.
    float othorViewFireWork = 0.5f;

    Level493() : OutroCutsceneLevel(2) {}
    void OnEndCamMove() override;

private:
    engine::Routine IEFireWork();
};

class Level505 : public OutroCutsceneLevel {
public:
    engine::Ref<engine::SkeletonAnimation> maleRabit;
    engine::Ref<engine::GameObject> femaleRabit;
    engine::Ref<engine::GameObject> heartEffect;
    /// Where the camera goes once the couple has met, world units.
    engine::Vector2 endPosZoomEndGame;
    engine::Ref<engine::AudioClip> sfxFun;

    Level505() : OutroCutsceneLevel(7) {}
    void OnEndCamMove() override;

private:
    engine::Routine IERabbitCouple();
};

}  // namespace game
