/*
 * One coroutine runs the scene in steps: the camera zoom gets 2 s, the fades 1 s, then both clouds
 * start moving together.
 */
#include "levels/controllers/Level542.h"

#include "engine/routine/Waits.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "frameworks/zarim/HCameraControl.h"

namespace game {

void Level542::OnEndCamMove() { StartCoroutine(IEStarryNight()); }

engine::Routine Level542::IEStarryNight() {
    if (HCameraControl* cam = Cam()) cam->OnZoomCamera(othorViewStar, 2);
    co_await engine::Seconds(2);
    for (const auto& sprite : cloudAndMoons)
        if (sprite) engine::tween::Fade(sprite.get(), 1, 1);
    co_await engine::Seconds(1);
    // The drifts start 3 s in and last 5 s, so they end at 8 s, inside the 10 s outro.
    if (cloud1) engine::tween::MoveX(cloud1.get(), endXCloud1, 5);
    if (cloud2) engine::tween::MoveX(cloud2.get(), endXCloud2, 5);
}

}  // namespace game
