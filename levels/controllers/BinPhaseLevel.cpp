/*
 * Loops a small stretch-and-rise tween on the bin, then swaps it at the first reported throw for
 * two short tweens to rest values supplied by the caller.
 */
#include "levels/controllers/BinPhaseLevel.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "engine/tween/TweenTypes.h"

namespace game {

void BinPhaseLevel::DOBinAnim() {
    if (!bin) return;
    const float scaleY = bin->localScale().y;
    const float y = bin->localPosition().y;
    seqBinAnim = engine::tween::NewSequence();
    // Join runs the rise alongside the stretch: from height 0 and scale 1 the bin reaches 0.1 and
    // 1.1, and the yoyo brings it back.
    seqBinAnim.Append(engine::tween::ScaleY(bin.get(), scaleY + 0.1f, 0.3f).SetEase(engine::Ease::InOutSine))
        .Join(engine::tween::LocalMoveY(bin.get(), y + 0.1f, 0.3f).SetEase(engine::Ease::InOutSine));
    seqBinAnim.SetLoops(-1, engine::LoopType::Yoyo);
}

void BinPhaseLevel::StopAnimBin(float restY, float restScaleY) {
    // Killed first, or the loop would go on writing the height and scale that the settling tweens
    // set.
    seqBinAnim.Kill();
    if (!bin) return;
    engine::tween::LocalMoveY(bin.get(), restY, 0.3f);
    engine::tween::ScaleY(bin.get(), restScaleY, 0.3f);
}

void BinPhaseLevel::StopBobAtFirstThrow(float restY, float restScaleY) {
    if (isStopAnimBin) return;
    isStopAnimBin = true;
    StopAnimBin(restY, restScaleY);
}

}  // namespace game
