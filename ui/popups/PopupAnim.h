#pragma once
// Small steps that several popups take on their authored parts.

#include <type_traits>

#include "engine/core/Delegate.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace engine::skeleton {
class TrackEntry;
}

namespace game::popup_anim {

/// fDelayTimeFadeDialog of the game's tuning: seconds of every popup fade and move (0.4 without it).
[[nodiscard]] float FadeDialogSeconds();

/// Shows or hides an object when the template has it.
template <typename T>
void SetActive(const engine::Ref<T>& part, bool active) {
    if (!part) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        part->SetActive(active);
    else
        part->gameObject()->SetActive(active);
}

/// Adds `action` to the button on `rect`, when it has one.
void Wire(const engine::Ref<engine::RectTransform>& rect, engine::Action<> action);
/// Moves `rect` to anchored x over the popup fade time with `ease`; `unscaled` runs it while the
/// time scale is 0.
void MoveX(const engine::Ref<engine::RectTransform>& rect, float x, engine::Ease ease, bool unscaled = false);
void MoveY(const engine::Ref<engine::RectTransform>& rect, float y, engine::Ease ease, bool unscaled = false);

/// Plays `name` once on `track`, then `loop` without end; the first entry, or null without a
/// skeleton.
engine::skeleton::TrackEntry* PlayThenLoop(const engine::Ref<engine::SkeletonGraphic>& skeleton, const char* name,
                                           const char* loop, int track = 0);
/// Plays `name` looping on `track`.
void PlayLoop(const engine::Ref<engine::SkeletonGraphic>& skeleton, const char* name, int track = 0);

}  // namespace game::popup_anim
