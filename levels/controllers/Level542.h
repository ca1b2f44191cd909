#pragma once
// The bedroom at night: when the outro's camera move ends, the camera closes in on the window,
// the clouds and moons fade in and the two clouds drift apart, through the outro's 10 s.

#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "levels/controllers/OutroCutsceneLevel.h"

namespace game {

class Level542 : public OutroCutsceneLevel {
public:
    /// Faded in to full alpha by the end scene.
    std::vector<engine::Ref<engine::SpriteRenderer>> cloudAndMoons;
    engine::Ref<engine::Transform> cloud1;
    engine::Ref<engine::Transform> cloud2;
    /// Orthographic half-height of the end scene's close-up.
    float othorViewStar = 4;
    /// World x the clouds drift to.
    float endXCloud1 = 0;
    float endXCloud2 = 0;

    Level542() : OutroCutsceneLevel(10) {}
    void OnEndCamMove() override;

private:
    engine::Routine IEStarryNight();
};

}  // namespace game
