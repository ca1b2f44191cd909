#pragma once
// A curve of keyframes evaluated by cubic Hermite interpolation between neighbouring keys.

#include <vector>

#include "engine/math/WrapMode.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    /// Slopes (value per unit of time) arriving at and leaving the key; an infinite slope on
    /// either end of a segment holds the left key's value over the whole segment.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

class AnimationCurve {
public:
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Sorted by time.
    [[nodiscard]] std::vector<Keyframe> keys() const { return keys_; }
    /// Keys in any order; they are sorted by time (equal times keep their given order).
    void SetKeys(std::vector<Keyframe> keys);
    /// Adds a key with flat tangents; returns its index, or -1 (and adds nothing) when a key
    /// already sits at that time.
    int AddKey(float time, float value);
    int AddKey(Keyframe key);
    /// Replaces the key at index and returns its new index. When another key already sits at
    /// key.time, the replaced key keeps its old time. A bad index throws std::out_of_range.
    int MoveKey(int index, Keyframe key);
    /// A bad index throws std::out_of_range.
    void RemoveKey(int index);
    [[nodiscard]] int length() const { return static_cast<int>(keys_.size()); }
    /// A bad index throws std::out_of_range.
    const Keyframe& operator[](int index) const;

    /// 0 without keys; the key's value with one key.
    [[nodiscard]] float Evaluate(float time) const;

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-shaped ease with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    [[nodiscard]] float WrapTime(float time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace engine
