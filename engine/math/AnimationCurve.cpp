/*
 * Keeps keyframes sorted by time and evaluates the curve between them. SetKeys sorts, and AddKey
 * and MoveKey insert by binary search, because Evaluate relies on that order to find its segment.
 * Evaluate first brings the time into the key range through WrapTime, then blends the two
 * neighbouring keys. The factories at the end build one or two keys with tangents chosen for the
 * wanted shape.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw std::out_of_range("AnimationCurve: key index " + std::to_string(index) +
                                " out of range");
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
    keys_ = std::move(keys);
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe(time, value));
}

int AnimationCurve::AddKey(Keyframe key) {
    // The first key not earlier than the new one is both the only place a duplicate could start
    // and the insertion point.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    CheckIndex(index, length());
    // The moved key is skipped by address, so keeping its own time does not count as a clash.
    const bool taken = std::any_of(keys_.begin(), keys_.end(), [&](const Keyframe& other) {
        return &other != &keys_[static_cast<size_t>(index)] && other.time == key.time;
    });
    if (taken) key.time = keys_[static_cast<size_t>(index)].time;
    // Erasing first means the search sees only the other keys, and the result is the final index:
    // with keys at 0, 1 and 2, moving key 0 to 1.5 returns 1.
    keys_.erase(keys_.begin() + index);
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index, length());
    keys_.erase(keys_.begin() + index);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index, length());
    return keys_[static_cast<size_t>(index)];
}

// Needs at least one key, and a last time after the first for the repeating modes; Evaluate checks
// both before calling.
float AnimationCurve::WrapTime(float time) const {
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float duration = last - first;
    // The end time counts as inside, so a looping curve still gives its last value exactly at the
    // last key.
    if (time >= first && time <= last) return time;
    const WrapMode mode = time < first ? preWrapMode : postWrapMode;
    switch (mode) {
        case WrapMode::Loop:
            // The offset is wrapped relative to the first key: with keys from 0 to 2, time 2.5
            // becomes 0.5.
            return first + Mathf::Repeat(time - first, duration);
        case WrapMode::PingPong:
            return first + Mathf::PingPong(time - first, duration);
        case WrapMode::Clamp:
            break;
    }
    return time < first ? first : last;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // SetKeys accepts equal times, so several keys may span no time at all; returning here keeps a
    // zero duration out of WrapTime.
    if (keys_.size() == 1 || keys_.back().time <= keys_.front().time) return keys_.front().value;
    time = WrapTime(time);
    // The segment [left, right] with left.time <= time < right.time; the last key itself ends the
    // last segment.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), EarlierThan);
    // No key is later than the time, as happens exactly at the last key.
    if (right == keys_.end()) return keys_.back().value;
    if (right == keys_.begin()) return keys_.front().value;
    const Keyframe& k0 = *(right - 1);
    const Keyframe& k1 = *right;
    // Greater than zero even among keys with equal times, since k0.time <= time < k1.time.
    const float dt = k1.time - k0.time;
    // Tangents are slopes per unit of time, but s below runs from 0 to 1 over the segment, so they
    // are scaled by its length.
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    // An infinite tangent makes a step; in the formula it could turn into NaN where its weight is
    // 0.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // With flat tangents and values 0 and 10, s = 0.25 gives a weight of 0.15625 for the right
    // key, so 1.5625.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 +
           (-2.0f * s3 + 3.0f * s2) * k1.value + (s3 - s2) * m1;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Equal slopes on both inner sides reduce the cubic to a line: from (0, 0) to (2, 10) the
    // slope is 5, and time 0.5 gives 2.5.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
    // The two value weights add up to 1 and the tangents are zero, so the curve stays level
    // between the keys.
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

}  // namespace engine
