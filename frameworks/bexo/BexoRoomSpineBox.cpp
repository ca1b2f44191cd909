/*
 * Drives the box from its skeletal animation: a tap only starts an animation, and the events that
 * animation raises do the pushing through OnAnimationEvent. When the last list runs out, the
 * handler blocks the box and OnDisAppear starts the Leave routine. isOpen chooses between the
 * opening and the tap animation, while isBlock stops the pushes.
 */
#include "frameworks/bexo/BexoRoomSpineBox.h"

#include "engine/object/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/TrackEntry.h"
#include "foundation/audio/AudioManager.h"
#include "frameworks/bexo/BexoCache.h"
#include "frameworks/bexo/BexoRoomUtilities.h"
#include "frameworks/shared/BoxAnimationEvents.h"

namespace game {
namespace {

void PlayClip(engine::AudioClip* clip) {
    if (clip) AudioManager::PlaySFX(std::vector<engine::Ref<engine::AudioClip>>{clip});
}

}  // namespace

void BexoRoomSpineBox::Awake() {
    BexoRoomSpawnBoxBase::Awake();
    FollowBoxAnimation(skeBoxAnim, animSetUp, this, &BexoRoomSpineBox::OnAnimationEvent);
}

// Undoes the subscription made in Awake, with the same object and handler.
void BexoRoomSpineBox::OnDestroy() { StopFollowingBoxAnimation(skeBoxAnim, this, &BexoRoomSpineBox::OnAnimationEvent); }

void BexoRoomSpineBox::EditorGetRef() {
    BexoRoomSpawnBoxBase::EditorGetRef();
    skeBoxAnim = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>();
}

void BexoRoomSpineBox::OnClickBox() {
    PlayClip(pushItemSfx.get());
    BexoRoomUtilities::OnVibrate(platform::HapticType::MediumImpact);
    engine::skeleton::AnimationState* state = skeBoxAnim->AnimationState();
    if (isOpen) {
        state->ClearTracks();
        state->SetAnimation(0, animClick, false);
        return;
    }
    isOpen = true;
    state->SetAnimation(0, animOpen, false);
    StartCoroutine(ColliderOffFor(1));
}

engine::Routine BexoRoomSpineBox::ColliderOffFor(float seconds) {
    // Taps during the opening are not taken.
    if (coll2d) coll2d->SetEnabled(false);
    co_await BexoCache::GetWFS(seconds);
    // The collider is checked again because it may have gone during the wait.
    if (coll2d) coll2d->SetEnabled(true);
}

void BexoRoomSpineBox::OnAnimationEvent(engine::skeleton::TrackEntry* /*entry*/, const engine::skeleton::TimedEvent& event) {
    if (event.name != EVENT_NAME || isBlock) return;
    std::vector<engine::Ref<BexoRoomItemBase>>* list = GetListItems();
    if (!list) {
        isBlock = true;
        return;
    }
    OnPushItem(*list);
    // The lists are drained front to back, so the last one running out means the box is spent.
    // isBlock is set before leaving, so later events push nothing.
    if (!itemConfigs.empty() && itemConfigs.back().items.empty()) {
        isBlock = true;
        OnDisAppear();
    }
}

void BexoRoomSpineBox::OnDisAppear() {
    BexoRoomSpawnBoxBase::OnDisAppear();
    StartCoroutine(Leave());
}

engine::Routine BexoRoomSpineBox::Leave() {
    co_await BexoCache::GetWFS(0.5f);
    PlayClip(disAppearSfx.get());
    engine::skeleton::TrackEntry* end = skeBoxAnim->AnimationState()->SetAnimation(0, animEnd, false);
    // Waits for the end animation's own length, so the box is not hidden before it has played.
    co_await BexoCache::GetWFS(end->animation().duration);
    gameObject()->SetActive(false);
    // Listeners are told last and find the box already inactive.
    OnEndPushAllItem.Invoke();
}

}  // namespace game
