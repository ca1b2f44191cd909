/*
 * Runs the tub's and the duck's sequences as coroutines paced by fixed waits, not by animation
 * lengths. The tub's sequences share track 0, so one has to finish before the next starts, or its
 * pending loop replaces the newer animation. The duck's walk leads into its jump through the
 * tween's completion callback, and OnDoneJump reports the end.
 */
#include "levels/decor/BathroomDecor.h"

#include "engine/routine/Waits.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/tween/TransformTweens.h"
#include "levels/common/Skins.h"
#include "levels/common/Sounds.h"

namespace game {

void HBathtub::PlayAnim(int track, const std::string& anim, bool loop) {
    // Without a skeleton or its state nothing plays, but the coroutines still wait their full
    // times.
    engine::skeleton::AnimationState* state = skeAnim ? skeAnim->AnimationState() : nullptr;
    if (state) state->SetAnimation(track, anim, loop);
}

engine::Routine HBathtub::IEFillWater() {
    co_await engine::Seconds(0.2f);
    PlayAnim(0, animFillWater, false);
    co_await engine::Seconds(1.2f);
    PlayAnim(0, animWaterIdle, true);
}

engine::Routine HBathtub::IEAddDuck() {
    PlayAnim(0, animAddDuck, false);
    co_await engine::Seconds(2.7f);
    PlayAnim(0, animDuckIdle, true);
}

void HBathtub::OnMergeSkin() {
    for (const auto& object : objectToDisable)
        if (object) object->SetActive(false);
    MergeSkins(skeAnim.get(), "newSkin", {skinCake, skinShelf});
}

void HWumbaDuck::OnAppear() {
    gameObject()->SetActive(true);
    engine::tween::Move(Tf(), {endPosAppear.x, endPosAppear.y, 0}, 0.8f).OnComplete([this] {
        StartCoroutine(IEJump());
    });
}

void HWumbaDuck::PlaySoundAndVibrate(engine::AudioClip* clip, platform::HapticType type) {
    PlayWithHaptic(clip, type);
}

engine::Routine HWumbaDuck::IEJump() {
    co_await engine::Seconds(0.5f);
    // A curtain in a state other than Close is left as it is; the half second that follows passes
    // either way.
    if (bathCurtain && bathCurtain->State() == HBathCurtainState::Close) bathCurtain->ChangeState(HBathCurtainState::Open);
    co_await engine::Seconds(0.5f);
    // Read after the waits, so it is the target's position at take-off; with no target the duck
    // jumps on the spot.
    const engine::Vector3 landing = placeDuck ? placeDuck->position() : Tf()->position();
    PlaySoundAndVibrate(throwSfx.get(), platform::HapticType::HeavyImpact);
    engine::tween::Scale(Tf(), {newScale.x, newScale.y, 0}, 0.75f);
    engine::tween::Jump(Tf(), {landing.x, landing.y, 0}, 1, 1, 0.75f);
    // Matches the length of the scale and jump tweens, which run together, so that the placing
    // sound comes at touchdown.
    co_await engine::Seconds(0.75f);
    PlaySoundAndVibrate(placeSfx.get(), platform::HapticType::LightImpact);
    // Hidden before the event is raised, so listeners find the duck already gone.
    gameObject()->SetActive(false);
    OnDoneJump.Invoke();
}

}  // namespace game
