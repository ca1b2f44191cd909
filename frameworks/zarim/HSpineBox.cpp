/*
 * Drives a box by its skeleton animation: it drops in, loops while it waits and opens on the first
 * tap. Items are pushed when the animation fires the EVENT_NAME event, not by the tap itself. Once
 * the last group of items is empty the box blocks itself, plays its end animation, hides and
 * raises OnEndPushAllItem.
 */
#include "frameworks/zarim/HSpineBox.h"

#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/TrackEntry.h"
#include "foundation/audio/AudioManager.h"
#include "frameworks/shared/BoxAnimationEvents.h"

namespace game {

void HSpineBox::Awake() {
    HOpenBoxBase::Awake();
    FollowBoxAnimation(skeBoxAnim, animSetUp, this, &HSpineBox::TrackOpenBox);
}

void HSpineBox::OnDestroy() { StopFollowingBoxAnimation(skeBoxAnim, this, &HSpineBox::TrackOpenBox); }

void HSpineBox::OnAppear() {
    HOpenBoxBase::OnAppear();
    StartCoroutine(DropIn());
}

engine::Routine HSpineBox::DropIn() {
    if (appearSfx) AudioManager::PlaySFX(appearSfx.get());
    engine::skeleton::TrackEntry* drop = skeBoxAnim->AnimationState()->SetAnimation(0, animDrop, false);
    // Waits out the drop, since setting the loop on the same track at once would replace it.
    co_await engine::Seconds(drop->animation().duration);
    skeBoxAnim->AnimationState()->SetAnimation(0, animReadyLoop, true);
}

void HSpineBox::OnClickBox() {
    PlaySoundAndVibrate();
    engine::skeleton::AnimationState* state = skeBoxAnim->AnimationState();
    if (!isOpen) {
        isOpen = true;
        engine::skeleton::TrackEntry* open = state->SetAnimation(0, animOpen, false);
        StartCoroutine(ColliderOffUntil(open->animation().duration));
        return;
    }
    // Later taps clear the track first, so quick tapping starts the click animation afresh.
    state->ClearTrack(0);
    state->SetAnimation(0, animClick, false);
}

engine::Routine HSpineBox::ColliderOffUntil(float seconds) {
    // Taps during the opening are not taken.
    if (coll2d) coll2d->SetEnabled(false);
    co_await engine::Seconds(seconds);
    if (coll2d) coll2d->SetEnabled(true);
}

void HSpineBox::TrackOpenBox(engine::skeleton::TrackEntry* /*entry*/, const engine::skeleton::TimedEvent& event) {
    if (event.name == EVENT_NAME) IEClickBox();
}

void HSpineBox::IEClickBox() {
    // Events that still arrive after the last push must not push again or start a second leave.
    if (isBlock) return;
    OnPushItem(GetListItems());
    if (!itemConfigs.empty() && itemConfigs.back().items.empty()) {
        isBlock = true;
        OnDisAppear();
    }
}

void HSpineBox::OnDisAppear() { StartCoroutine(Leave()); }

engine::Routine HSpineBox::Leave() {
    // Half a second passes between the last push and the end animation.
    co_await engine::Seconds(0.5f);
    if (disAppearSfx) AudioManager::PlaySFX(disAppearSfx.get());
    engine::skeleton::TrackEntry* end = skeBoxAnim->AnimationState()->SetAnimation(0, animEnd, false);
    co_await engine::Seconds(end->animation().duration);
    gameObject()->SetActive(false);
    OnEndPushAllItem.Invoke();
}

}  // namespace game
