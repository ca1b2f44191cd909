#include "engine/math/Gradient.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The value at t of keys given in any order: the nearest key at or before t and the nearest one
// after it are blended, or in fixed mode the first key at or after t is taken. Keys are few, so
// a scan beats keeping them sorted.
template <typename Key, typename Value, typename Blend>
Value EvaluateKeys(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback,
                   Value (*valueOf)(const Key&), Blend blend) {
    if (keys.empty()) return fallback;
    const Key* before = nullptr;  // the latest key with time <= t
    const Key* after = nullptr;   // the earliest key with time > t
    const Key* atOrAfter = nullptr;
    const Key* last = &keys.front();
    for (const Key& key : keys) {
        if (key.time <= t && (before == nullptr || key.time >= before->time)) before = &key;
        if (key.time > t && (after == nullptr || key.time < after->time)) after = &key;
        if (key.time >= t && (atOrAfter == nullptr || key.time < atOrAfter->time)) atOrAfter = &key;
        if (key.time >= last->time) last = &key;
    }
    if (mode == GradientMode::Fixed) return valueOf(atOrAfter != nullptr ? *atOrAfter : *last);
    if (before == nullptr) return valueOf(after != nullptr ? *after : *last);
    if (after == nullptr) return valueOf(*before);
    return blend(valueOf(*before), valueOf(*after),
                 (t - before->time) / (after->time - before->time));
}

Color ColorOf(const GradientColorKey& key) {
    return key.color;
}
float AlphaOf(const GradientAlphaKey& key) {
    return key.alpha;
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> newColorKeys,
                       std::vector<GradientAlphaKey> newAlphaKeys) {
    std::stable_sort(
        newColorKeys.begin(), newColorKeys.end(),
        [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    std::stable_sort(
        newAlphaKeys.begin(), newAlphaKeys.end(),
        [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
    colorKeys = std::move(newColorKeys);
    alphaKeys = std::move(newAlphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = t > 0.0f ? Mathf::Min(t, 1.0f) : 0.0f;  // NaN counts as 0
    Color color =
        EvaluateKeys(colorKeys, t, mode, Color::white(), ColorOf,
                     [](Color a, Color b, float s) { return Color::LerpUnclamped(a, b, s); });
    color.a = EvaluateKeys(alphaKeys, t, mode, 1.0f, AlphaOf,
                           [](float a, float b, float s) { return Mathf::LerpUnclamped(a, b, s); });
    return color;
}

}  // namespace engine
