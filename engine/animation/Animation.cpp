/*
 * Plays named clips, one state for each name, where starting one state halts the others. Play only
 * marks a state as playing; Advance then moves its time on, raises the clip's events and halts it
 * at the end. An event's listener may stop, restart or destroy the player, so Advance checks after
 * each event whether the same run is still going. playId_ serves that check: it goes up at each
 * start and each halt.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/object/ObjectWorld.h"

namespace engine {
namespace {
// A sum of frame times that rounds low must not keep a clip playing for one more frame.
constexpr double kEndTolerance = 1e-5;
}  // namespace

void AnimationClipState::SetTime(float seconds) {
    time_ = std::max(0.f, seconds);
}

float AnimationClipState::length() const {
    const AnimationClip* c = clip_.get();
    return c ? c->length() : 0.f;
}

float AnimationClipState::normalizedTime() const {
    const float l = length();
    // Not wrapped for a looping clip: time 5 in a clip of length 2 gives 2.5. Without a clip, or
    // with length 0, the result is 0.
    return l > 0 ? static_cast<float>(time_ / l) : 0.f;
}

void AnimationClipState::SetNormalizedTime(float value) {
    time_ = std::max(0.f, value) * static_cast<double>(length());
}

AnimationClipState* Animation::Find(std::string_view stateName) {
    for (auto& state : states_)
        if (state->name_ == stateName) return state.get();
    // The default clip may have no state yet; asking for it by name adds one, so a lookup can grow
    // states_.
    if (AnimationClip* c = clip.get(); c && c->name() == stateName) return DefaultState();
    return nullptr;
}

AnimationClipState* Animation::DefaultState() {
    AnimationClip* c = clip.get();
    if (!c) return nullptr;
    for (auto& state : states_)
        if (state->name_ == c->name() && state->clip_.get() == c) return state.get();
    AddClip(c, c->name());
    return states_.back().get();
}

AnimationClipState* Animation::operator[](std::string_view stateName) {
    return Find(stateName);
}

void Animation::AddClip(AnimationClip* added, std::string newName) {
    // Replaced in place, so that pointers to the state stay valid.
    for (auto& state : states_) {
        if (state->name_ != newName) continue;
        // Halted before the swap, so that a run of the old clip does not carry on in the new one.
        Halt(*state);
        state->clip_ = added;
        return;
    }
    states_.push_back(
        std::unique_ptr<AnimationClipState>(new AnimationClipState(std::move(newName), added)));
}

bool Animation::Play() {
    AnimationClipState* state = DefaultState();
    if (!state) return false;
    BeginClip(*state);
    return true;
}

bool Animation::Play(std::string_view stateName) {
    AnimationClipState* state = Find(stateName);
    if (!state) {
        Log::Warning("Animation '" + name() + "': the state '" + std::string(stateName) +
                     "' could not be played because it could not be found");
        return false;
    }
    BeginClip(*state);
    return true;
}

void Animation::BeginClip(AnimationClipState& state) {
    for (auto& other : states_)
        if (other.get() != &state && other->playing_) Halt(*other);
    // A state that is already playing is left alone: playing it again neither rewinds it nor
    // changes its playId_.
    if (!state.playing_) {
        state.time_ = 0;
        state.playing_ = true;
        state.justStarted_ = true;
        ++state.playId_;
    }
}

void Animation::Halt(AnimationClipState& state) {
    state.playing_ = false;
    state.time_ = 0;
    // Raised so that a stop is noticed even when a listener plays the state again at once:
    // playing_ is then true as before, but the id is two higher.
    ++state.playId_;
}

void Animation::Stop() {
    for (auto& state : states_) Halt(*state);
}

void Animation::Stop(std::string_view stateName) {
    for (auto& state : states_)
        if (state->name_ == stateName) Halt(*state);
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const auto& state) { return state->playing_; });
}

bool Animation::IsPlaying(std::string_view stateName) const {
    return std::any_of(states_.begin(), states_.end(), [&](const auto& state) {
        return state->playing_ && state->name_ == stateName;
    });
}

void Animation::EngineEnable() {
    Behaviour::EngineEnable();
    // EngineDisable leaves tracked_ set, so enabling again does not register the player a second
    // time.
    if (!tracked_) {
        AnimatorSystem::Current().Track(this);
        tracked_ = true;
    }
    if (playAutomatically) Play();
}

void Animation::EngineDisable() {
    // Stopping also rewinds, so a player that is enabled again with playAutomatically starts its
    // clip from 0.
    Stop();
    Behaviour::EngineDisable();
}

void Animation::Advance(double deltaSeconds) {
    const Ref<Animation> self(this);
    // By index: a listener may add states; they are advanced from the next frame.
    const size_t count = states_.size();
    for (size_t i = 0; i < count && i < states_.size(); ++i) {
        AnimationClipState& state = *states_[i];
        if (!state.playing_) continue;
        const AnimationClip* c = state.clip_.get();
        if (!c) {
            Halt(state);
            continue;
        }
        // On the first step the span begins slightly before the state's time, so that an event at
        // exactly that time, such as one at 0, still lies after its start.
        const double from = state.justStarted_ ? state.time_ - 1e-6 : state.time_;
        state.justStarted_ = false;
        // A negative speed counts as 0: the clip holds its time and keeps playing, but does not
        // run backwards.
        state.time_ += deltaSeconds * std::max(0.f, state.speed);
        // With length 1, a time of 0.999995 already ends the clip. The span passed to the events
        // is then cut at the length itself, so an overshoot does not reach beyond it and a time
        // that fell short still covers the end.
        const bool ends = !c->loop && state.time_ + kEndTolerance >= c->length();
        const double to = ends ? static_cast<double>(c->length()) : state.time_;
        const uint32_t playId = state.playId_;
        // States are boxed and never removed, so only the destruction of this player can take
        // the state away from under a listener: hence the Ref test before touching it again.
        AnimationClipState* const boxed = &state;
        c->ForEachEventPassed(from, to, [&](const AnimationEvent& event) {
            ObjectWorld::Current().SafeCall(this, [&] { onAnimationEvent.Invoke(event); });
            return self && boxed->playId_ == playId;
        });
        if (!self) return;
        // Skipped when a listener has stopped or restarted the state, since halting here would cut
        // off the new run.
        if (ends && boxed->playId_ == playId) Halt(*boxed);
    }
}

}  // namespace engine
