/*
 * Gives tree walks their per-object answers: GroupsAbove supplies a starting state by climbing
 * from the parent, and ApplyGroups can then carry it downward one object at a time.
 */
#include "engine/ui/CanvasTraversal.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::detail {

GroupState ApplyGroups(const GameObject& go, GroupState state) {
    const auto* group = go.GetComponent<CanvasGroup>();
    if (!group || !group->enabled()) return state;
    // The reset must come before the multiplication: an inherited alpha of 0.5 and a group alpha
    // of 0.8 then give 0.8, not 0.4.
    if (group->ignoreParentGroups) state = GroupState{};
    state.alpha *= group->alpha;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    return state;
}

GroupState GroupsAbove(const Transform* node) {
    const Transform* parent = node->parent();
    if (!parent) return {};
    return {CanvasGroup::EffectiveAlpha(parent), CanvasGroup::BlocksRaycasts(parent)};
}

bool StartsSortingCanvas(const GameObject& go) {
    const auto* canvas = go.GetComponent<Canvas>();
    return canvas && canvas->isActiveAndEnabled() && canvas->sortingCanvas() == canvas;
}

Graphic* DrawnGraphic(const GameObject& go) {
    auto* graphic = go.GetComponent<Graphic>();
    return graphic && graphic->isActiveAndEnabled() ? graphic : nullptr;
}

}  // namespace engine::detail
