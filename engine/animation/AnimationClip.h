#pragma once
// A keyframed animation as far as the players need it: a name, a length and timed events. The
// engine does not sample curves; what a clip moves is left to the components that listen to it.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

/// A call keyed on a clip, delivered to the player's listeners when playback passes its time.
struct AnimationEvent {
    /// Seconds from the start of the clip.
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

class AnimationClip : public Object {
public:
    /// A clip of `lengthSeconds` (above 0). Throws std::invalid_argument otherwise.
    [[nodiscard]] static std::unique_ptr<AnimationClip> Create(std::string name,
                                                               float lengthSeconds,
                                                               bool loop = false);

    /// Seconds of one pass at speed 1.
    [[nodiscard]] float length() const { return length_; }
    /// Whether a player starts the clip again at its end (otherwise it stops there).
    bool loop = false;

    /// Adds an event; events stay ordered by time (equal times in the order added). Throws
    /// std::invalid_argument for a time outside [0, length].
    void AddEvent(AnimationEvent event);
    [[nodiscard]] const std::vector<AnimationEvent>& events() const { return events_; }

    /// Calls `deliver` for every event passed when playback moves from `from` to `to` seconds
    /// (from < to). Times are unwrapped: for a looping clip they run past the length and each
    /// pass delivers the events again; `from` below 0 means "before the start". Stops early when
    /// `deliver` returns false.
    template <typename Deliver>
    void ForEachEventPassed(double from, double to, Deliver&& deliver) const;

private:
    AnimationClip(std::string name, float length, bool loop);

    /// The passes of the clip that (from, to] touches, first and last.
    [[nodiscard]] std::pair<double, double> PassesBetween(double from, double to) const;

    float length_;
    std::vector<AnimationEvent> events_;
};

template <typename Deliver>
void AnimationClip::ForEachEventPassed(double from, double to, Deliver&& deliver) const {
    if (events_.empty() || !(from < to)) return;
    const auto [firstPass, lastPass] = PassesBetween(from, to);
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        // By index and by copy: a listener may add events to this clip.
        for (size_t i = 0; i < events_.size(); ++i) {
            const double at = pass * length_ + events_[i].time;
            if (at <= from || at > to) continue;
            const AnimationEvent event = events_[i];
            if (!deliver(event)) return;
        }
    }
}

}  // namespace engine
