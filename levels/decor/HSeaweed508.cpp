/*
 * Grows the plant once at start; each OnPlayAnim call plays the start clip and then leaves the
 * idle clip looping.
 */
#include "levels/decor/HSeaweed508.h"

#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "levels/animals/SkeletalRoomItem.h"

namespace game {

void HSeaweed508::Start() { engine::tween::ScaleY(Tf(), scaleY, 0.5f).SetEase(engine::Ease::Linear); }

void HSeaweed508::OnPlayAnim() { StartCoroutine(IEPlayAnim()); }

engine::Routine HSeaweed508::IEPlayAnim() {
    SetTrack0(skeAnim.get(), animStart, false);
    // Waits out the clip just set, so the loop does not cut it short.
    co_await engine::Seconds(Track0Duration(skeAnim.get()));
    SetTrack0(skeAnim.get(), animIdleLoop, true);
}

}  // namespace game
