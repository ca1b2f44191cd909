#pragma once
// Animator, layer-mask, curve and event-list helpers of the general helper library.

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/animation/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/LayerMask.h"

namespace game::OrvExtensionMethods {

/// True at the first layer that has a state of that name.
[[nodiscard]] bool HasState(const engine::Animator* animator, std::string_view stateName);
[[nodiscard]] bool HasParameter(const engine::Animator* animator, std::string_view paramName);
/// The layer of a one-bit mask (log2, rounded half to even); -2147483648 for an empty mask.
[[nodiscard]] int32_t ToLayer(engine::LayerMask mask);
/// Whether bit (layer mod 32) of the mask is set.
[[nodiscard]] bool Contains(engine::LayerMask mask, int32_t layer);
void SetTangents(engine::AnimationCurve& curve, int index, float inTangent, float outTangent);
/// Key 0 tangents (2, 2), key 1 tangents (0, 0).
void EaseIn(engine::AnimationCurve& curve);
/// Key 0 tangents (0, 0), key 1 tangents (2, 2).
void EaseOut(engine::AnimationCurve& curve);

/// Removes every listener added in code, then adds call.
template <typename... Args>
void SetListener(engine::AuthoredEvent<Args...>& event, std::type_identity_t<engine::Action<Args...>> call) {
    event.RemoveAllListeners();
    event.AddListener(std::move(call));
}

}  // namespace game::OrvExtensionMethods
