#pragma once
// Authored render settings applied by components: a renderer's sorting, a clip's speed.

#include <cstdint>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"

namespace game {

class RendererSortingOrder : public engine::Behaviour {
public:
    std::string sortingLayerName = "Default";
    int32_t sortingOrder = 0;
    engine::Ref<engine::Renderer> rendererComponent;

    void Start() override { SetOrder(); }
    /// Sets the sorting layer and order of the renderer on this object, if it has one.
    void SetOrder() {
        rendererComponent = GetComponent<engine::Renderer>();
        if (!rendererComponent) return;
        rendererComponent->SetSortingLayerName(sortingLayerName);
        rendererComponent->sortingOrder = sortingOrder;
    }
};

class SetAnimationSpeed : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> anim;
    float speed = 1;

    /// The default clip's state plays at `speed` from each activation on.
    void OnEnable() override {
        if (!anim || !anim->clip) return;
        if (engine::AnimationClipState* state = (*anim)[anim->clip->name()]) state->speed = speed;
    }
};

}  // namespace game
