/*
 * Free helpers that query an animator, convert between layer masks and layer numbers, and shape
 * curves through key tangents. The animator pointers are used without a null test, so callers must
 * pass a live one.
 */
#include "foundation/extensions/OrvAnimationExtensions.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace game::OrvExtensionMethods {

bool HasState(const engine::Animator* animator, std::string_view stateName) {
    // Hashed once, since the same hash serves each layer.
    const int32_t hash = engine::Animator::StringToHash(stateName);
    for (int layer = 0; layer < animator->layerCount(); ++layer)
        if (animator->HasState(layer, hash)) return true;
    return false;
}

bool HasParameter(const engine::Animator* animator, std::string_view paramName) {
    for (const auto& parameter : animator->parameters())
        if (parameter.name == paramName) return true;
    return false;
}

int32_t ToLayer(engine::LayerMask mask) {
    // log2(0) is -infinity, which converts to the smallest integer.
    if (mask.value == 0) return std::numeric_limits<int32_t>::min();
    // Meant for a mask with one bit: 256 gives 8. Several bits give a rounded logarithm, so 6
    // gives 3. The unsigned cast keeps layer 31 from turning negative.
    const float log = static_cast<float>(std::log2(static_cast<double>(static_cast<uint32_t>(mask.value))));
    return engine::Mathf::RoundToInt(log);
}

bool Contains(engine::LayerMask mask, int32_t layer) {
    // Wraps any number into 0 to 31, as a shift by 32 or more or by a negative count is undefined:
    // 33 tests bit 1 and -1 tests bit 31.
    const int32_t bit = ((layer % 32) + 32) % 32;
    return (static_cast<uint32_t>(mask.value) >> bit & 1u) != 0;
}

void SetTangents(engine::AnimationCurve& curve, int index, float inTangent, float outTangent) {
    // This is a copy, so the change reaches the curve only through MoveKey.
    engine::Keyframe key = curve[index];
    key.inTangent = inTangent;
    key.outTangent = outTangent;
    curve.MoveKey(index, key);
}

// Needs keys 0 and 1. Between (0, 0) and (1, 1) the curve starts steep and levels out, reaching
// 0.75 halfway.
void EaseIn(engine::AnimationCurve& curve) {
    SetTangents(curve, 0, 2, 2);
    SetTangents(curve, 1, 0, 0);
}

// The mirror case: flat at first and steep at the end, with 0.25 halfway.
void EaseOut(engine::AnimationCurve& curve) {
    SetTangents(curve, 0, 0, 0);
    SetTangents(curve, 1, 2, 2);
}

}  // namespace game::OrvExtensionMethods
