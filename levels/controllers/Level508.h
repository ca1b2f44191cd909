#pragma once
// "Level508": the flooded bedroom. The glass panes are broken first, then the trash goes into
// the bin, which slides away as the one box comes; the sorting follows. At the end it rains,
// the room fills with water, the seaweed sways and the fish swims in, through the outro's 12 s.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "levels/controllers/BinPhaseLevel.h"
#include "levels/decor/HSeaweed508.h"
#include "levels/minigames/HBreakGlass508.h"
#include "levels/minigames/TrashPieces.h"

namespace game {

class Level508 : public BinPhaseLevel {
public:
    std::vector<engine::Ref<HTrash508>> trashes;
    std::vector<engine::Ref<HSeaweed508>> seaweeds;
    std::vector<engine::Ref<HBreakGlass508>> glasses;
    /// Shown at the bin when it comes.
    engine::Ref<engine::GameObject> appearEffect;
    engine::Ref<engine::AudioClip> appearSfx;
    engine::Ref<engine::AudioClip> girlCorrect;
    engine::Ref<engine::AudioClip> rainySfx;
    /// The flood water, faded in from transparent.
    engine::Ref<engine::SpriteRenderer> waterSprite;
    engine::Ref<engine::SkeletonAnimation> skeAnimFish;
    engine::Ref<engine::GameObject> rainyEffect;
    engine::Ref<engine::GameObject> maskWater;
    std::vector<engine::Ref<engine::GameObject>> bubbles;
    std::vector<engine::Ref<engine::GameObject>> bedItems;
    /// World height the water rises to.
    float posY = 0;

    Level508() : BinPhaseLevel(12) {}
    void SetUp() override;
    /// Frees the glass; no box yet.
    void OnDoneIntro() override;
    void OnEndCamMove() override;

private:
    void SetUpGlass();
    void SetUpTrash();
    void OnBreakGlass();
    void OnThrowTrash();
    /// The bin slides away and the box comes while it slides.
    engine::Routine IEDelay();
    engine::Routine IEDelayAnimEndGame();
    engine::Routine IEDelayPlaySfx();
};

}  // namespace game
