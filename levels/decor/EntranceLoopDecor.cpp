/*
 * Both coroutines set the entrance on track 0 and replace it with the loop after a wait, fixed for
 * the bed and as long as the entrance for the other.
 */
#include "levels/decor/EntranceLoopDecor.h"

#include "engine/routine/Waits.h"
#include "levels/animals/SkeletalRoomItem.h"

namespace game {

engine::Routine HBedAnim::IEAppear() {
    SetTrack0(skeAnim.get(), animAppear, false);
    // An entrance longer than this is cut short by the loop.
    co_await engine::Seconds(kAppearSeconds);
    SetTrack0(skeAnim.get(), animIdleLoop, true);
}

engine::Routine HPlayAnimAppear::IEAppear() {
    SetTrack0(skeAnim.get(), animAppear, false);
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    SetTrack0(skeAnim.get(), animIdle, true);
}

}  // namespace game
