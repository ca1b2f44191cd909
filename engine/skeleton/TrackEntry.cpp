/*
 * Turns an entry's running trackTime into a position within its animation, and lets coroutines
 * wait on the entry.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {

TrackEntry::TrackEntry(const Animation& animation, int trackIndex, bool loop)
    : loop(loop),
      animation_(&animation),
      trackIndex_(trackIndex),
      token_(std::make_shared<detail::TrackEntryToken>()) {}

float TrackEntry::animationTime() const {
    const float duration = animation_->duration;
    if (duration <= 0) return 0;
    // With duration 2 and trackTime 5, looping gives 1; otherwise the time stays at 2.
    if (loop) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

TrackEntry::Awaiter TrackEntry::operator co_await() const {
    // Captures the token, not this, because the entry may be freed during the wait.
    std::shared_ptr<const detail::TrackEntryToken> token = token_;
    return Awaiter{token, Until([token] { return token->done(); })};
}

}  // namespace engine::skeleton
