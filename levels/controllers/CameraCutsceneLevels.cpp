/*
 * Two end scenes, each started from the outro's camera hook as a coroutine, so the hook returns at
 * once while the timed steps run on.
 */
#include "levels/controllers/CameraCutsceneLevels.h"

#include "engine/routine/Waits.h"
#include "foundation/audio/AudioManager.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/common/Sounds.h"

namespace game {

void Level493::OnEndCamMove() { StartCoroutine(IEFireWork()); }

engine::Routine Level493::IEFireWork() {
    if (HCameraControl* cam = Cam()) cam->OnZoomCamera(othorViewFireWork, 1);
    // Matches the zoom's duration of 1, so the fireworks start as the zoom ends.
    co_await engine::Seconds(1);
    if (fireWork) fireWork->Play();
    if (effectExplosion) AudioManager::PlaySFXLoop(effectExplosion.get(), -1, 1);
}

void Level505::OnEndCamMove() { StartCoroutine(IERabbitCouple()); }

engine::Routine Level505::IERabbitCouple() {
    PlayOneShot(sfxFun.get());
    if (heartEffect) heartEffect->SetActive(true);
    SetTrack0(maleRabit.get(), "2-end", false);
    if (femaleRabit) femaleRabit->SetActive(true);
    // The 4 s here and the 2 s pan make 6 s, within the 7 this level gives the outro.
    co_await engine::Seconds(4);
    // The outro has forbidden panning; the move would otherwise do nothing.
    if (HCameraControl* cam = Cam()) {
        cam->BlockMoveCamera(false);
        cam->MoveCameraToPos(endPosZoomEndGame.x, endPosZoomEndGame.y, 2, false);
    }
}

}  // namespace game
