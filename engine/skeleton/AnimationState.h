#pragma once
// Plays animations of one SkeletonData on numbered tracks and poses a skeleton with them.
//
// Each track has a current entry and a queue behind it. A queued entry starts once the entry
// before it reaches the entry's `delay` on its trackTime (AddAnimation works that out: the end of
// a non-looping animation, the end of the loop in which the delay expires for a looping one,
// minus the mix). A new entry blends over the one it replaces for its mixDuration; bones keyed
// by neither blend from and to the value below this track (the setup pose on track 0), so an
// empty animation mixes the track out. Higher tracks override lower ones for the bones they key.
//
// Listeners run once the state is consistent: at the end of Update, or at the end of the call
// (SetAnimation, ClearTrack, ...) that caused them, each inside its own guard so that a failing
// listener is logged and the rest still run. Destroying the state from inside one of its
// listeners is safe only when the state is owned through a shared_ptr (components do so).

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine::skeleton {

class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    /// Throws std::invalid_argument when data is null.
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    [[nodiscard]] const SkeletonData& data() const { return *data_; }

    /// Multiplies the advance of every track; 0 holds the state.
    float timeScale = 1;

    // Animation names and pointers must belong to this state's data: an unknown name, a foreign
    // animation or a negative track index throws std::invalid_argument.

    /// Replaces the track's entry now (discarding its queue) and blends over it.
    TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    TrackEntry* SetAnimation(int trackIndex, const Animation* animation, bool loop);
    /// Queues behind the track's last entry. delay <= 0: when that entry ends (see above), minus
    /// the mix, plus delay. On an empty track the entry starts after `delay` seconds.
    TrackEntry* AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                             float delay);
    TrackEntry* AddAnimation(int trackIndex, const Animation* animation, bool loop, float delay);
    /// An animation without keys that blends the track out over mixDuration seconds.
    TrackEntry* SetEmptyAnimation(int trackIndex, float mixDuration);
    TrackEntry* AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
    /// Ends the current and every queued entry of the track; its bones stop being posed by it.
    void ClearTrack(int trackIndex);
    void ClearTracks();

    /// The track's entry, or null when the track is empty or was never used.
    [[nodiscard]] TrackEntry* GetCurrent(int trackIndex) const;
    /// Tracks used so far (the highest index used + 1).
    [[nodiscard]] int TrackCount() const { return static_cast<int>(tracks_.size()); }

    /// Advances every track by deltaTime × timeScale seconds, then runs the listeners.
    void Update(float deltaTime);
    /// Poses the skeleton's animated bones (locals only; call UpdateWorldTransform after).
    /// Throws std::invalid_argument for a skeleton of other data.
    void Apply(Skeleton& skeleton) const;

    // Listeners of every entry, run after the entry's own.
    MulticastAction<TrackEntry*> Start;
    MulticastAction<TrackEntry*> Interrupt;
    MulticastAction<TrackEntry*> End;
    MulticastAction<TrackEntry*> Dispose;
    MulticastAction<TrackEntry*> Complete;
    MulticastAction<TrackEntry*, const TimedEvent&> Event;

    /// The shared animation that keys nothing, played by the empty-animation calls.
    [[nodiscard]] static const Animation& EmptyAnimation();

private:
    enum class Notice { Start, Interrupt, End, Dispose, Complete, Event };
    struct Pending {
        Notice notice;
        TrackEntry* entry;
        const TimedEvent* event;
    };
    struct Pose {
        float x, y, rotation;
    };

    const Animation& Resolve(std::string_view animationName) const;
    const Animation& Check(const Animation* animation) const;
    std::unique_ptr<TrackEntry> NewEntry(int trackIndex, const Animation& animation, bool loop);
    TrackEntry* SetEntry(int trackIndex, const Animation& animation, bool loop,
                         std::optional<float> mix);
    TrackEntry* AddEntry(int trackIndex, const Animation& animation, bool loop, float delay,
                         std::optional<float> mix);
    void Replace(int trackIndex, std::unique_ptr<TrackEntry> entry, float mixTime);
    void DiscardQueue(TrackEntry& entry);
    void DisposeEntry(std::unique_ptr<TrackEntry> entry);

    void UpdateTrack(size_t trackIndex, float deltaTime);
    void AdvanceMix(TrackEntry& entry, float deltaTime);
    void QueueTimeline(TrackEntry& entry, float from, float to, bool includeFrom);
    void Queue(Notice notice, TrackEntry* entry, const TimedEvent* event = nullptr);
    void Drain();
    void Deliver(const Pending& pending);

    Pose Sample(const TrackEntry& entry, int boneIndex, Pose below) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<int> animatedBones_;                   // bones keyed by any animation of the data
    std::vector<std::unique_ptr<TrackEntry>> tracks_;  // null for an empty track
    std::vector<Pending> pending_;
    std::vector<std::unique_ptr<TrackEntry>> disposed_;  // freed at the next Update
    bool draining_ = false;
};

}  // namespace engine::skeleton
