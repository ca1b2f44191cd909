/*
 * Records emission as spans of time on the system's own clock and works out the live particles
 * from them. Play, Stop, Clear and Pause only change flags and spans; Simulate, run by
 * ParticleSimulation each step, moves the clock, opens and closes spans and ends cycles. PlaySelf
 * puts the system on that list, and it stays there until Simulate returns false.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSimulation.h"

namespace engine {
namespace {
// A sum of frame times that rounds low must not cost a frame at the end of a cycle.
constexpr double kTolerance = 1e-5;
// A cycle of no length would loop without end within one step.
constexpr double kMinDuration = 1e-3;
}  // namespace

template <typename F>
void ParticleSystem::ForHierarchy(bool withChildren, F&& act) {
    if (!withChildren) {
        act(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>())
        act(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForHierarchy(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForHierarchy(withChildren, [stopBehavior](ParticleSystem& s) { s.StopSelf(stopBehavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForHierarchy(withChildren, [](ParticleSystem& s) { s.ClearSelf(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForHierarchy(withChildren, [](ParticleSystem& s) {
        // An idle system is left unpaused; otherwise the next Play would only lift the pause and
        // start nothing.
        if (s.playing_ || !s.spans_.empty()) s.paused_ = true;
    });
}

void ParticleSystem::PlaySelf() {
    if (!isActiveAndEnabled()) return;
    if (paused_) {
        paused_ = false;
        return;
    }
    // A non-looping system past its emission gets by here and starts a new cycle; its old spans
    // stay, so their particles still count.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    Track();
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior stopBehavior) {
    CloseSpan(clock_);
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    time_ = 0;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) spans_.clear();
}

void ParticleSystem::ClearSelf() {
    spans_.clear();
}

void ParticleSystem::OpenSpan() {
    spans_.push_back({clock_, -1});
}

void ParticleSystem::CloseSpan(double at) {
    // Does nothing when the last span is already closed, so a repeated Stop cannot lengthen it.
    if (!spans_.empty() && spans_.back().end < 0) spans_.back().end = at;
}

void ParticleSystem::Track() {
    if (tracked_) return;
    ParticleSimulation::Current().Track(this);
    tracked_ = true;
}

int ParticleSystem::particleCount() const {
    const double from = clock_ - std::max(0.f, main_.startLifetime);
    double seconds = 0;
    // A span counts only for its part within the last lifetime: at clock 8, with lifetime 5 and
    // rate 10, an open span from 0 gives 5 seconds, so 50 particles.
    for (const Span& span : spans_) {
        const double end = span.end < 0 ? clock_ : span.end;
        seconds += std::max(0.0, end - std::max(span.start, from));
    }
    const double count = std::floor(seconds * std::max(0.f, emission_.rateOverTime) + kTolerance);
    return static_cast<int>(std::min(count, static_cast<double>(std::max(0, main_.maxParticles))));
}

bool ParticleSystem::Simulate(double seconds) {
    // True keeps the system tracked, while the halted clock keeps its particles from ageing.
    if (paused_) return true;
    // The emission module may have been switched since the last step.
    const bool spanOpen = !spans_.empty() && spans_.back().end < 0;
    const bool emitNow = emitting_ && emission_.enabled;
    // Settled before the clock moves, so this step's seconds fall inside a span opened here and
    // outside one closed here.
    if (emitNow && !spanOpen) OpenSpan();
    if (!emitNow && spanOpen) CloseSpan(clock_);

    clock_ += seconds;
    if (playing_ && emitting_) {
        time_ += seconds;
        const double duration = std::max(static_cast<double>(main_.duration), kMinDuration);
        if (time_ + kTolerance >= duration) {
            if (main_.loop) {
                // Carries the overshoot over: 5.02 in a cycle of 5 goes on from 0.02.
                time_ = std::max(0.0, std::fmod(time_ + kTolerance, duration) - kTolerance);
            } else {
                // Dates the end back to the moment the cycle was full: time 5.02 of 5 at clock
                // 12.02 gives 12, so a long frame adds no particles.
                emissionEnd_ = clock_ - (time_ - duration);
                CloseSpan(emissionEnd_);
                emitting_ = false;
                time_ = duration;
            }
        }
    }
    if (playing_ && !emitting_ &&
        clock_ + kTolerance >= emissionEnd_ + std::max(0.f, main_.startLifetime)) {
        playing_ = false;
        time_ = 0;
    }
    const double lifetime = std::max(0.f, main_.startLifetime);
    std::erase_if(spans_,
                  [&](const Span& span) { return span.end >= 0 && span.end + lifetime <= clock_; });
    return playing_ || !spans_.empty();
}

void ParticleSystem::EngineEnable() {
    Behaviour::EngineEnable();
    if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::EngineDisable() {
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
    Behaviour::EngineDisable();
}

}  // namespace engine
