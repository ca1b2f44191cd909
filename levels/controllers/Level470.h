#pragma once
// "Level470": the cat's living room. The paper balls go into the bin from the first frame on;
// then the camera moves to the sorting side, the boxes come and the camera-pan tutorial holds
// the level paused until its first touch. At the end the window, curtain and door open and
// the cat comes in, through the outro's 5.5 s.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "frameworks/zarim/HTutMoveCamera.h"
#include "levels/controllers/BinPhaseLevel.h"
#include "levels/minigames/TrashPieces.h"

namespace game {

class Level470 : public BinPhaseLevel {
public:
    engine::Ref<HTutMoveCamera> tutMoveCamera;
    std::vector<engine::Ref<HPaperTrash>> trashes;
    engine::Ref<engine::ParticleSystem> starEffect;
    engine::Ref<engine::AudioClip> blinkSfx;
    /// Where the camera goes for the sorting (world units).
    engine::Vector2 newPosCame{3, 0};
    engine::Ref<engine::SkeletonAnimation> catAnim;
    engine::Ref<engine::GameObject> closeCurtain;
    engine::Ref<engine::GameObject> openCurtain;
    engine::Ref<engine::GameObject> windowEndGame;
    engine::Ref<engine::GameObject> windowDefault;
    engine::Ref<engine::GameObject> bgmTemp2;
    engine::Ref<engine::GameObject> heartEffect;
    engine::Ref<engine::AudioClip> meowSfx;
    engine::Ref<engine::AudioClip> doorSfx;
    engine::Ref<engine::AudioClip> curtainSfx;
    engine::Ref<engine::Transform> door;
    /// The door's open local position.
    engine::Vector2 endPosDoor;

    Level470() : BinPhaseLevel(5.5f) {}
    /// The framework's first frame, then the tutorial's and the papers' handlers and the bob.
    void Start() override;
    /// Ready, no box yet; panning is as the configuration allows.
    void OnDoneIntro() override;
    void OnEndCamMove() override;
    /// The tutorial holds the level paused.
    [[nodiscard]] bool IsPausedForTutorial() const { return pausedForTutorial_; }

private:
    void SetUpTrash();
    void OnThrowTrash();
    void OnStartPhase2();
    void OnDoneTutorial();
    engine::Routine IEDelayStartPhase2();
    engine::Routine IEShowBoxesAndTutorial();
    engine::Routine IEDelayEndGame();

    bool pausedForTutorial_ = false;
};

}  // namespace game
