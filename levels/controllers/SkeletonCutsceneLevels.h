#pragma once
// Rooms whose end scene is played by skeletons of their own: 503's blanket and toy, 504's hero,
// bear and coffee cup.

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "levels/controllers/OutroCutsceneLevel.h"

namespace game {

class Level503 : public OutroCutsceneLevel {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnimToy;
    engine::Ref<engine::SkeletonAnimation> skeAnimBlanket;
    engine::Ref<engine::AudioClip> meoSfx;
    engine::Ref<engine::AudioClip> questionSfx;

    Level503() : OutroCutsceneLevel(7) {}
    void OnEndCamMove() override;

private:
    engine::Routine IEBlanketAndToy();
};

class Level504 : public OutroCutsceneLevel {
public:
    engine::Ref<engine::GameObject> coffeeCup;
    engine::Ref<engine::AudioClip> startSfx;
    engine::Ref<engine::AudioClip> heroSfx;
    engine::Ref<engine::AudioClip> drinkSfx;
    engine::Ref<engine::SkeletonAnimation> skeBear;
    engine::Ref<engine::SkeletonAnimation> skeHero;

    Level504() : OutroCutsceneLevel(9.5f) {}
    void OnEndCamMove() override;

private:
    engine::Routine IEHeroDrinks();
};

}  // namespace game
