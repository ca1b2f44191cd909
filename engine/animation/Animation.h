#pragma once
// The legacy clip player: named clip states, one playing at a time, on scaled time × the state's
// speed. A clip that does not loop stops (and rewinds) at its end. Events keyed on a clip go to
// onAnimationEvent as playback passes them. Disabling the player stops it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Delegate.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

/// The playback of one clip in an Animation. Owned by its Animation; a pointer to it is valid
/// while the Animation lives.
class AnimationClipState {
public:
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] AnimationClip* clip() const { return clip_.get(); }
    /// Playback rate: 1 is the clip's own pace, 0 holds it; below 0 counts as 0.
    float speed = 1;
    /// Seconds played; for a looping clip it keeps growing past the length.
    [[nodiscard]] float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    /// time / length.
    [[nodiscard]] float normalizedTime() const;
    void SetNormalizedTime(float value);
    /// The clip's length in seconds (0 once the clip is gone).
    [[nodiscard]] float length() const;
    /// True while this state plays.
    [[nodiscard]] bool enabled() const { return playing_; }

private:
    friend class Animation;
    AnimationClipState(std::string name, AnimationClip* clip)
        : name_(std::move(name)), clip_(clip) {}

    std::string name_;
    Ref<AnimationClip> clip_;
    double time_ = 0;
    bool playing_ = false;
    bool justStarted_ = false;  // the next step also delivers events keyed at the starting time
    uint32_t playId_ = 0;       // changes at every Play and Stop of this state
};

class Animation : public Behaviour {
public:
    /// The default clip: played by Play() and, with playAutomatically, whenever the player is
    /// enabled.
    Ref<AnimationClip> clip;
    bool playAutomatically = true;
    /// Told of every clip event that playback passes. Listeners may play, stop or destroy.
    MulticastAction<const AnimationEvent&> onAnimationEvent;

    /// Plays the default clip; false without one.
    bool Play();
    /// Plays the named state and stops the others; a state already playing goes on where it is.
    /// False (and a warning) when there is no such state.
    bool Play(std::string_view stateName);
    /// Stops and rewinds every state.
    void Stop();
    void Stop(std::string_view stateName);
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool IsPlaying(std::string_view stateName) const;

    /// The named state, or nullptr. The default clip has a state under its own name.
    AnimationClipState* operator[](std::string_view stateName);
    /// Adds a state playing `added` under `newName`; a state of that name is stopped and given
    /// the new clip instead.
    void AddClip(AnimationClip* added, std::string newName);
    [[nodiscard]] int GetClipCount() const { return static_cast<int>(states_.size()); }

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class AnimatorSystem;
    AnimationClipState* Find(std::string_view stateName);
    AnimationClipState* DefaultState();
    void BeginClip(AnimationClipState& state);
    static void Halt(AnimationClipState& state);
    /// Advances the playing states over `deltaSeconds` of scaled time.
    void Advance(double deltaSeconds);

    std::vector<std::unique_ptr<AnimationClipState>>
        states_;            // boxed and never removed: pointers stay valid
    bool tracked_ = false;  // in the AnimatorSystem's list
};

}  // namespace engine
