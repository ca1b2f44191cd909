#pragma once
// Alpha, interaction and ray-cast blocking for a whole subtree. Groups combine down the
// hierarchy (alphas multiply; any group that forbids interaction or ray casts forbids it below)
// until a group that ignores its parents. A disabled group has no effect; one group per object
// counts.

#include "engine/object/Behaviour.h"

namespace engine {

class Transform;

class CanvasGroup : public Behaviour {
public:
    /// 0..1, multiplied into every graphic below.
    float alpha = 1.0f;
    /// Whether selectables below (buttons, toggles, sliders, scroll views) respond.
    bool interactable = true;
    /// Whether graphics below can be hit by the UI ray cast.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The product of the group alphas that apply at `node` (its own groups included).
    [[nodiscard]] static float EffectiveAlpha(const Transform* node);
    [[nodiscard]] static bool AllowsInteraction(const Transform* node);
    [[nodiscard]] static bool BlocksRaycasts(const Transform* node);
};

}  // namespace engine
