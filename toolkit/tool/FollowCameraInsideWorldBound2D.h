#pragma once
// Moves an orthographic camera smoothly after the registered target of highest priority, never
// showing anything outside a world rectangle (an axis the view cannot fill centres on it).

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/pattern/ComponentOverrideWithRegisteredSource.h"

namespace game {

class FollowCameraInsideWorldBound2D : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> followCamera;
    /// The world rectangle the view must stay inside.
    engine::Rect worldBound;
    /// Share of the way per frame is lerpSpeed × 50 × frame time, at most 1.
    float lerpSpeed = 0.5f;
    ComponentOverrideWithRegisteredSource<engine::Transform> targets;

    /// Registers or replaces the source's target; the highest priority is followed.
    void AddTarget(const engine::Object* registeredSource, engine::Transform* target, int32_t priority) {
        targets.AddModifier(registeredSource, target, static_cast<float>(priority));
    }
    void RemoveTarget(const engine::Object* registeredSource) { targets.RemoveModifier(registeredSource); }

    /// Stands still while no target is registered or the winner has been destroyed.
    void LateUpdate() override;
};

}  // namespace game
