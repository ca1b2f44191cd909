/*
 * Hands the end scene to a piece of decor, at once in one room and after a timed zoom in the
 * other.
 */
#include "levels/controllers/DecorCutsceneLevels.h"

#include "engine/routine/Waits.h"

namespace game {

void Level467::OnEndCamMove() {
    if (duck) duck->OnAppear();
}

void Level471::OnEndCamMove() { StartCoroutine(IEZoomThenRabbit()); }

engine::Routine Level471::IEZoomThenRabbit() {
    if (HCameraControl* cam = Cam()) cam->OnZoomCamera(othorZoomAnimEndGame, durationZoomAnimEndGame);
    // One field times both zoom and wait, so they stay in step.
    co_await engine::Seconds(durationZoomAnimEndGame);
    if (bigRabitAnim) bigRabitAnim->PlayAnimDone();
}

}  // namespace game
