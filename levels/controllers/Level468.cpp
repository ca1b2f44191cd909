/*
 * Puts a timed scene in front of the base outro. DoAnimEndGame starts one coroutine that paces the
 * camera, shake, swap and jump with waits, and that one starts a second for the jump sounds. The
 * outro begins only when the second calls the base method, so both must run to their end.
 */
#include "levels/controllers/Level468.h"

#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/audio/AudioManager.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/common/ScriptedCameraMove.h"
#include "levels/common/Sounds.h"

namespace game {

void Level468::DoAnimEndGame() { StartCoroutine(IEAnimEndGame()); }

engine::Routine Level468::IEAnimEndGame() {
    ScriptedCameraMove(Cam(), endPosAnimEndGame, 1, false);
    co_await engine::Seconds(1);

    if (shakeSfx) AudioManager::PlaySFXLoop(shakeSfx.get(), -1, 1);
    // Five loops of 0.5 s last 2.5 s, the same as the wait below, so the shaking ends just before
    // the suitcases are swapped.
    if (suitCaseClose)
        engine::tween::ShakePosition(suitCaseClose->transform(), 0.5f, 0.1f, 200, 90, false, true,
                                     engine::ShakeRandomness::Full)
            .SetLoops(5, engine::LoopType::Yoyo);
    co_await engine::Seconds(2.5f);

    // The shake sound was started as an endless loop and has to be stopped here; the call silences
    // the other effects too.
    AudioManager::StopAllSFX();
    co_await engine::Seconds(0.1f);

    PlayOneShot(appearSfx.get());
    if (appearEffect) appearEffect->SetActive(true);
    if (suitCaseOpen) suitCaseOpen->SetActive(true);
    if (suitCaseClose) suitCaseClose->SetActive(false);
    if (pigAnimJump) pigAnimJump->gameObject()->SetActive(true);
    co_await engine::Seconds(1.5f);

    SetTrack0(pigAnimJump.get(), PIG1_ANIM_JUMP, false);
    PlayOneShot(happySfx.get());
    if (pigAnimJump)
        engine::tween::Jump(pigAnimJump->transform(), {endPosJump.x, endPosJump.y, 0}, 1, 1, jumpDuration)
            .SetEase(engine::Ease::Linear);
    co_await engine::Seconds(jumpDuration);

    SetTrack0(pigAnimJump.get(), PIG1_ANIM_JUMP, true);
    SetTrack0(pigAnimIdle.get(), PIG2_ANIM_UP, true);
    StartCoroutine(IEPlaySfx());
}

engine::Routine Level468::IEPlaySfx() {
    for (int i = 0; i < 5; ++i) {
        PlayOneShot(jumpSfx.get());
        // Waiting out the clip plus 0.1 s keeps the plays apart: a 0.6 s clip gives 5 x 0.7 = 3.5
        // s. With no clip the five waits still add up to 0.5 s.
        co_await engine::Seconds((jumpSfx ? jumpSfx->length() : 0) + 0.1f);
    }
    // Named with its class because a plain call would reach the override and start the suitcase
    // scene again.
    OutroCutsceneLevel::DoAnimEndGame();
}

}  // namespace game
