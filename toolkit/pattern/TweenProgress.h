#pragma once
// The progress of a modifier tween: elapsed time over the duration on the scaled or unscaled
// clock, not clamped. Within 10 microseconds of the end it counts as 1, as engine waits do, so
// frame times that sum a little low do not cost a frame; a duration of 0 or less is done at once.

#include "engine/app/Time.h"

namespace game {

class TweenProgress {
public:
    TweenProgress(float duration, bool isUseUnscaledTime)
        : duration_(duration), unscaled_(isUseUnscaledTime), start_(Now()) {}

    [[nodiscard]] float Progress() const {
        if (!(duration_ > 0)) return 1.0f;
        const double elapsed = Now() - start_;
        if (elapsed < duration_ && elapsed >= duration_ - kSlack) return 1.0f;
        return static_cast<float>(elapsed / duration_);
    }

private:
    static constexpr double kSlack = 1e-5;
    [[nodiscard]] double Now() const {
        return unscaled_ ? engine::Time::unscaledTimeAsDouble() : engine::Time::timeAsDouble();
    }

    float duration_;
    bool unscaled_;
    double start_;
};

}  // namespace game
