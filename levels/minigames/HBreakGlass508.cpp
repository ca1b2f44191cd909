/*
 * Turns one touch into a break: the sound plays at once, and at the end of the frame the pane is
 * marked done, starts falling and raises OnBreakGlass. Listeners therefore run while the pane is
 * still active, with IsDone already true.
 */
#include "levels/minigames/HBreakGlass508.h"

#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "levels/common/Sounds.h"

namespace game {

void HBreakGlass508::MouseDown(engine::PointerEventData& /*eventData*/) {
    if (isBlock) return;
    // Blocked at once, so a second touch in the same frame breaks nothing more.
    isBlock = true;
    PlayOneShot(pickSfx.get());
    StartCoroutine(IEBreak());
}

engine::Routine HBreakGlass508::IEBreak() {
    co_await engine::EndOfFrame();
    BlockCtrl(true);
    SetIsDone(true);
    engine::Sequence fall = engine::tween::NewSequence();
    // The three tweens start together and the longest sets the length: the drop ends at 2 s, the
    // fade at 3.5 s, and only then is the pane hidden.
    fall.Append(engine::tween::LocalMoveY(Tf(), -20, 2))
        .Join(engine::tween::LocalRotate(Tf(), engine::Vector3{0, 0, -10}, 0.5f)
                  .SetEase(engine::Ease::OutBack))
        .Join(engine::tween::Fade(sprite.get(), 0, 3.5f).SetEase(engine::Ease::OutBack));
    fall.SetTarget(Tf());
    fall.OnComplete([this] { gameObject()->SetActive(false); });
    OnBreakGlass.Invoke();
}

void HBreakGlass508::BlockCtrl(bool block) {
    isBlock = block;
    if (coll2d) coll2d->SetEnabled(!block);
}

}  // namespace game
