/*
 * Plays the placement on track 0, waits out its length, then sets the follow-up on the same track:
 * a loop for the cat, a single run for the bed.
 */
#include "levels/decor/CatDecor493.h"

#include "engine/routine/Waits.h"
#include "levels/animals/SkeletalRoomItem.h"

namespace game {

engine::Routine HCatAnim493::IEPlace() {
    SetTrack0(skeAnim.get(), animPlace, false);
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    SetTrack0(skeAnim.get(), animIdle, true);
}

// Meant for after the placement: an IEPlace still waiting would set animIdle over this.
void HCatAnim493::OnEnd() { SetTrack0(skeAnim.get(), animEnd, false); }

engine::Routine HCatBedAnim::IEPlace() {
    SetTrack0(skeAnim.get(), animPlace, false);
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    SetTrack0(skeAnim.get(), animDone, false);
}

}  // namespace game
