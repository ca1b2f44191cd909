/*
 * Builds clips and works out which passes of a looping clip a stretch of playback touches.
 * Creation accepts only finite lengths above 0, which the divisions by the length rely on, and
 * events are kept sorted as they are added.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {
// A tiny looping clip in a long frame would otherwise repeat its events without end.
constexpr double kMaxPassesPerStep = 64;
}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::Create(std::string name, float lengthSeconds,
                                                     bool loop) {
    if (!std::isfinite(lengthSeconds) || lengthSeconds <= 0)
        throw std::invalid_argument("AnimationClip '" + name +
                                    "': the length must be above 0 seconds");
    return std::unique_ptr<AnimationClip>(new AnimationClip(std::move(name), lengthSeconds, loop));
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : Object(std::move(name)), loop(loop), length_(length) {}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Written as a negated range test so that a NaN time is rejected too.
    if (!(event.time >= 0 && event.time <= length_))
        throw std::invalid_argument("AnimationClip '" + name() + "': event '" + event.functionName +
                                    "' lies outside the clip");
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    events_.insert(at, std::move(event));
}

std::pair<double, double> AnimationClip::PassesBetween(double from, double to) const {
    if (!loop) return {0, 0};
    // With a length of 2, moving from 1.5 to 4.5 gives passes 0 to 2; ForEachEventPassed then
    // drops the events outside the range. A negative start counts as pass 0.
    const double first = std::max(0.0, std::floor(from / length_));
    return {first, std::min(std::floor(to / length_), first + kMaxPassesPerStep)};
}

}  // namespace engine
