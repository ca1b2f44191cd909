/*
 * Drives the room as a chain in which each link starts the next. Every throw checks the papers,
 * the last one starts a camera move, the move's callback shows the boxes and starts the tutorial,
 * and the tutorial's end clears the boxes' block. pausedForTutorial_ carries over from the showing
 * of the boxes to the tutorial's end, to tell this level's own pause from another's. The end scene
 * stands apart and runs from the outro's camera hook.
 */
#include "levels/controllers/Level470.h"

#include <algorithm>

#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/common/Sounds.h"

namespace game {

void Level470::Start() {
    ZarimLevelBase::Start();
    if (tutMoveCamera) tutMoveCamera->OnDoneTutorial.Add(engine::Action<>::Bind(this, &Level470::OnDoneTutorial));
    SetUpTrash();
    DOBinAnim();
}

void Level470::SetUpTrash() {
    for (const auto& paper : trashes)
        if (paper) paper->OnThrowTrash.Add(engine::Action<>::Bind(this, &Level470::OnThrowTrash));
}

void Level470::OnDoneIntro() {
    isCameraZoomIn = true;
    ReadyState();
    // Panning stays blocked through the paper phase; IEDelayStartPhase2 lifts the block just
    // before it moves the camera.
    if (Cam()) Cam()->BlockMoveCamera(true);
}

void Level470::OnThrowTrash() {
    StopBobAtFirstThrow(-2.901f, 1.2f);
    // An empty reference counts as thrown, so a missing paper does not hold the phase back. With
    // one paper done, one missing and one still out, the result is false.
    const bool allIn = std::all_of(trashes.begin(), trashes.end(),
                                   [](const engine::Ref<HPaperTrash>& paper) { return !paper || paper->IsDone(); });
    if (allIn) StartCoroutine(IEDelayStartPhase2());
}

engine::Routine Level470::IEDelayStartPhase2() {
    co_await engine::Seconds(0.3f);
    PlayOneShot(blinkSfx.get());
    if (starEffect) starEffect->Play();
    co_await engine::Seconds(1);
    HCameraControl* cam = Cam();
    // The next phase hangs on the move's completion callback, so it needs a camera to go on.
    if (!cam) co_return;
    cam->BlockMoveCamera(false);
    cam->MoveCameraToPos(newPosCame.x, newPosCame.y, 1, true, engine::Action<>::Bind(this, &Level470::OnStartPhase2));
}

void Level470::OnStartPhase2() { StartCoroutine(IEShowBoxesAndTutorial()); }

engine::Routine Level470::IEShowBoxesAndTutorial() {
    co_await engine::Seconds(0.1f);
    for (const auto& box : Boxes())
        if (box) box->OnAppear();
    co_await engine::Seconds(0.4f);
    // Pause through the tutorial only when nothing else holds the level paused: the pause is a
    // toggle, so a second call would lift a popup's pause, and the resume would bring it back.
    if (gameState().state != GameState::Pause) {
        CallPause();
        pausedForTutorial_ = true;
    }
    if (tutMoveCamera) {
        tutMoveCamera->StartTut();
    } else {
        // Without a tutorial object its end handler runs directly, so that the pause just made is
        // lifted and the boxes are unblocked.
        OnDoneTutorial();
    }
}

void Level470::OnDoneTutorial() {
    // Both tests matter. If a popup had already paused the level, the flag is false, the popup's
    // pause stays and the boxes are still unblocked.
    if (pausedForTutorial_ && gameState().state == GameState::Pause) CallUnPause();
    pausedForTutorial_ = false;
    for (const auto& box : Boxes())
        if (box) box->isBlock = false;
}

void Level470::OnEndCamMove() { StartCoroutine(IEDelayEndGame()); }

// The waits add up to 1 + 1 + 1 + 0.3 + 0.7 = 4 s, within the outro's 5.5 s. Lengthening one of
// them eats into the remaining 1.5 s.
engine::Routine Level470::IEDelayEndGame() {
    if (windowDefault) windowDefault->SetActive(false);
    if (windowEndGame) windowEndGame->SetActive(true);
    co_await engine::Seconds(1);
    PlayOneShot(curtainSfx.get());
    if (closeCurtain) closeCurtain->SetActive(false);
    if (openCurtain) openCurtain->SetActive(true);
    co_await engine::Seconds(1);
    PlayOneShot(doorSfx.get());
    if (door) engine::tween::LocalMove(door.get(), {endPosDoor.x, endPosDoor.y, 0}, 0.2f);
    co_await engine::Seconds(1);
    PlayOneShot(meowSfx.get());
    if (catAnim) {
        catAnim->gameObject()->SetActive(true);
        SetTrack0(catAnim.get(), "1start", false);
    }
    co_await engine::Seconds(0.3f);
    if (bgmTemp2) bgmTemp2->SetActive(false);
    // Together with the 0.3 s above, this gives the cat's start clip 1 s before the loop replaces
    // it.
    co_await engine::Seconds(0.7f);
    if (catAnim) SetTrack0(catAnim.get(), "2loop", true);
    if (heartEffect) heartEffect->SetActive(true);
}

}  // namespace game
