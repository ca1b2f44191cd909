/*
 * Runs the broom from its idle bob through dragging to its exit. A press enables the brush and
 * starts the drag; Update then reads the dirt share, plays sounds as it changes and moves the
 * broom after the pointer. Once the share is low enough, Update starts a coroutine that blocks
 * input, fades the dirt and flies the broom away. isBlocked shuts out the pointer, and isDisappear
 * keeps the exit from starting again.
 */
#include "levels/minigames/HBroomController533.h"

#include <cmath>

#include "engine/app/Time.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "levels/common/Sounds.h"

namespace game {

void HBroomController533::OnAppear() {
    gameObject()->SetActive(true);
    isStopAnimIdle = false;
    if (hitBetween) hitBetween->SetEnabled(false);
    lastRatioTriggerFx = 1;
    const engine::Vector3 scale = Tf()->localScale();
    const engine::Vector3 local = Tf()->localPosition();
    engine::Sequence bob = engine::tween::NewSequence();
    bob.Append(engine::tween::ScaleY(Tf(), scale.y + 0.05f, 0.3f).SetEase(engine::Ease::InOutSine))
        .Join(
            engine::tween::LocalMoveY(Tf(), local.y + 0.1f, 0.3f).SetEase(engine::Ease::InOutSine));
    // Loops without end, so it runs until StopAnim kills it on the first press.
    bob.SetLoops(-1, engine::LoopType::Yoyo);
    bob.SetTarget(Tf());
    seqAnim = bob;
}

void HBroomController533::StopAnim() {
    if (isStopAnimIdle) return;
    isStopAnimIdle = true;
    seqAnim.Kill();
    engine::tween::LocalMoveY(Tf(), 0, 0.3f);
    engine::tween::ScaleY(Tf(), 1, 0.3f);
}

void HBroomController533::MouseDown(engine::PointerEventData& /*eventData*/) {
    if (isBlocked) return;
    isDragging = true;
    isCleaning = true;
    if (hitBetween) hitBetween->SetEnabled(true);
    StopAnim();
    PlaySoundAndVibrate(pickSfx.get(), platform::HapticType::MediumImpact);
    // Keeps the gap between broom and pointer, so the broom does not jump to centre itself on the
    // touch.
    offSet = Tf()->position() - GetMouseWorldPos();
    engine::tween::KillTweensOf(Tf());
    engine::tween::Scale(Tf(), sizeIncrease, 0.2f);
}

void HBroomController533::MouseUp(engine::PointerEventData& /*eventData*/) {
    if (isBlocked) return;
    isCleaning = false;
    isDragging = false;
    if (hitBetween) hitBetween->SetEnabled(false);
    PlaySoundAndVibrate(dropSfx.get(), platform::HapticType::MediumImpact);
    // A release within 0.2 s of the press would otherwise leave the growing and shrinking tweens
    // working on the same scale.
    engine::tween::KillTweensOf(Tf());
    engine::tween::Scale(Tf(), sizeInit, 0.2f);
}

void HBroomController533::BlockControl(bool isBlock) {
    isBlocked = isBlock;
    if (coll2d) coll2d->SetEnabled(!isBlock);
}

float HBroomController533::DirtShare() const {
    // With no surface to measure, the share of 1 stays above the default threshold, so the
    // sweeping does not finish.
    return cleanCounters ? cleanCounters->alphaShare() : 1;
}

bool HBroomController533::IsDoneClean() {
    // Latched, so a later reading cannot undo it.
    if (isDoneClean) return true;
    progress = DirtShare();
    if (progress < thresHoldFinish) {
        isDoneClean = true;
        return true;
    }
    return false;
}

void HBroomController533::Update() {
    if (isCleaning) {
        const float share = DirtShare();
        // With the default step of 0.05 and a last value of 1, a share of 0.96 is silent; 0.94
        // plays the sound and becomes the new reference.
        if (std::abs(share - lastRatioTriggerFx) > deltaRatioTriggerFx) {
            lastRatioTriggerFx = share;
            PlayOneShot(cleanSfx.get());
        }
    }
    if (IsDoneClean() && !isDisappear) OnDisAppear();
    if (isDragging && !isBlocked) SmoothTowards(DragGoal(offSet, minnY), velocity, timeSmooth);
}

void HBroomController533::OnDisAppear() {
    StartCoroutine(IEDisappear());
}

engine::Routine HBroomController533::IEDisappear() {
    // From here a release is ignored and Update stops dragging, even though isDragging may still
    // be true.
    BlockControl(true);
    isDisappear = true;
    engine::tween::KillTweensOf(Tf());
    if (dirtyEffect) dirtyEffect->SetActive(false);
    engine::Material* dirt = dirtyMesh ? dirtyMesh->material() : nullptr;
    engine::Color colour = dirt && dirt->HasProperty(engine::PaintSurface::kTintProperty)
                               ? dirt->GetColor(engine::PaintSurface::kTintProperty)
                               : engine::Color::white();
    // Dividing by 0.5 makes t reach 1 in half a second: a frame of 0.1 s adds 0.2 and takes alpha
    // from 1 to 0.8. Without a material the wait is the same.
    for (float t = 0; t < 1; t += engine::Time::deltaTime() / 0.5f) {
        colour.a = 1 - t;
        if (dirt) dirt->SetColor(engine::PaintSurface::kTintProperty, colour);
        co_await engine::NextFrame();
    }
    // The last step of the fade lands on fully clear, not on the share of a frame before it.
    colour.a = 0;
    if (dirt) dirt->SetColor(engine::PaintSurface::kTintProperty, colour);
    engine::tween::MoveY(Tf(), 20, 1).SetEase(engine::Ease::InOutSine).OnComplete([this] {
        gameObject()->SetActive(false);
    });
    OnDoneClean.Invoke();
}

void HBroomController533::PlaySoundAndVibrate(engine::AudioClip* clip, platform::HapticType type) {
    PlayWithHaptic(clip, type);
}

}  // namespace game
