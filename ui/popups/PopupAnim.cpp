/*
 * Gives popups shared steps for skeleton animations, button wiring and slides, each of which does
 * nothing when its part is absent. The slides take their duration from the tuning at each call, so
 * they keep pace with the dialog fades.
 */
#include "ui/popups/PopupAnim.h"

#include "core/statics/Static.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"

namespace game::popup_anim {

float FadeDialogSeconds() { return Static::gameStatic ? Static::gameStatic->fDelayTimeFadeDialog : 0.4f; }

engine::skeleton::TrackEntry* PlayThenLoop(const engine::Ref<engine::SkeletonGraphic>& skeleton, const char* name,
                                           const char* loop, int track) {
    engine::skeleton::AnimationState* state = skeleton ? skeleton->AnimationState() : nullptr;
    if (!state) return nullptr;
    engine::skeleton::TrackEntry* entry = state->SetAnimation(track, name, false);
    // The handler keeps a reference to the skeleton instead of the state pointer, so it can check
    // that the skeleton still exists when the first animation ends.
    const engine::Ref<engine::SkeletonGraphic> owner = skeleton;
    if (entry)
        entry->Complete.Add([owner, loop, track](engine::skeleton::TrackEntry*) {
            if (owner && owner->AnimationState()) owner->AnimationState()->SetAnimation(track, loop, true);
        });
    return entry;
}

void PlayLoop(const engine::Ref<engine::SkeletonGraphic>& skeleton, const char* name, int track) {
    engine::skeleton::AnimationState* state = skeleton ? skeleton->AnimationState() : nullptr;
    if (state) state->SetAnimation(track, name, true);
}

void Wire(const engine::Ref<engine::RectTransform>& rect, engine::Action<> action) {
    if (!rect) return;
    // Adds to the listeners already there: wiring the same button twice runs both actions on one
    // press.
    if (auto* button = rect->GetComponent<engine::Button>()) button->onClick.AddListener(std::move(action));
}

void MoveX(const engine::Ref<engine::RectTransform>& rect, float x, engine::Ease ease, bool unscaled) {
    // Starts the move and returns; the caller gets no handle to wait on.
    if (rect) engine::tween::AnchoredPositionX(rect.get(), x, FadeDialogSeconds()).SetEase(ease).SetUpdate(unscaled);
}

void MoveY(const engine::Ref<engine::RectTransform>& rect, float y, engine::Ease ease, bool unscaled) {
    if (rect) engine::tween::AnchoredPositionY(rect.get(), y, FadeDialogSeconds()).SetEase(ease).SetUpdate(unscaled);
}

}  // namespace game::popup_anim
