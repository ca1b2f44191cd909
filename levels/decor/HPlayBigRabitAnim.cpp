/*
 * The failed attack loops on track 0 from Start until PlayAnimDone's coroutine replaces it with
 * the landed attack and, after the sound and further waits, the win loop.
 */
#include "levels/decor/HPlayBigRabitAnim.h"

#include "engine/routine/Waits.h"
#include "foundation/audio/AudioManager.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/common/Sounds.h"

namespace game {

void HPlayBigRabitAnim::Start() { SetTrack0(skeAnim.get(), animAttackFail, true); }

void HPlayBigRabitAnim::PlayAnimDone() { StartCoroutine(IEPlayAnimDone()); }

engine::Routine HPlayBigRabitAnim::IEPlayAnimDone() {
    SetTrack0(skeAnim.get(), animAttackDone, false);
    co_await engine::Seconds(0.6f);
    PlayOneShot(sfxAttack.get());
    // Lets the attack sound finish before StopAllSFX; with no clip the wait is zero.
    co_await engine::Seconds(sfxAttack ? sfxAttack->length() : 0);
    AudioManager::StopAllSFX();
    // The attack's full length again, whatever of it has played.
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    SetTrack0(skeAnim.get(), animWin, true);
    co_await engine::Seconds(1.5f);
}

}  // namespace game
