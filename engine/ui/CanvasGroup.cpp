/*
 * Answers what the canvas groups at and above a node add up to. The three queries share one upward
 * walk and differ only in the visitor, which can end the walk early by returning false.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"

namespace engine {
namespace {
// Visits the enabled groups that apply at node, nearest first, while visit returns true.
template <typename F>
void ForEachApplyingGroup(const Transform* node, F&& visit) {
    for (const Transform* t = node; t; t = t->parent()) {
        const auto* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        // A group that ignores its parents is itself visited first, so its own values still count.
        if (!visit(*group) || group->ignoreParentGroups) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Transform* node) {
    float alpha = 1.0f;
    ForEachApplyingGroup(node, [&](const CanvasGroup& group) {
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Transform* node) {
    bool allowed = true;
    ForEachApplyingGroup(node, [&](const CanvasGroup& group) {
        // The first group that forbids settles the answer and stops the walk.
        allowed = group.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const Transform* node) {
    bool blocks = true;
    ForEachApplyingGroup(node, [&](const CanvasGroup& group) {
        blocks = group.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

}  // namespace engine
