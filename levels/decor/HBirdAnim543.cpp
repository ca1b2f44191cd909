/*
 * One coroutine paces it all: the sound and the entrance begin together, and the loop replaces the
 * entrance on track 0 once its length has passed.
 */
#include "levels/decor/HBirdAnim543.h"

#include "engine/routine/Waits.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/common/Sounds.h"

namespace game {

void HBirdAnim543::Start() { StartCoroutine(IEStart()); }

engine::Routine HBirdAnim543::IEStart() {
    co_await engine::Seconds(0.5f);
    PlayOneShot(sfxAppear.get());
    SetTrack0(skeAnim.get(), animStart, false);
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    SetTrack0(skeAnim.get(), animLoop, true);
}

}  // namespace game
