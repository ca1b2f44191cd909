/*
 * Plays animations on numbered tracks and writes the blended result into a skeleton's bones. Each
 * track slot owns its current entry, which owns the entries queued behind it through next_ and the
 * one it is fading from through mixingFrom_. Update moves times and queues notices, Apply only
 * samples, and Drain delivers the notices once the tracks are in a consistent state. Removed
 * entries are parked in disposed_, because queued notices refer to them by plain pointer.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine::skeleton {

namespace {

// Needs at least one key, in ascending time order; Sample checks for the empty case. Outside the
// keys the first or last angle holds. Angles are blended as plain numbers: halfway from 350 to 10
// is 180.
float SampleRotate(const std::vector<RotateKey>& keys, float time) {
    if (time <= keys.front().time) return keys.front().angle;
    for (size_t i = 1; i < keys.size(); ++i) {
        const RotateKey& a = keys[i - 1];
        // At this point time is not before a.time, so two keys at the same time never reach the
        // division; they act as a jump to the later key's value.
        const RotateKey& b = keys[i];
        if (time < b.time)
            return Mathf::LerpUnclamped(a.angle, b.angle, (time - a.time) / (b.time - a.time));
    }
    return keys.back().angle;
}

Vector2 SampleTranslate(const std::vector<TranslateKey>& keys, float time) {
    if (time <= keys.front().time) return {keys.front().x, keys.front().y};
    for (size_t i = 1; i < keys.size(); ++i) {
        const TranslateKey& a = keys[i - 1];
        const TranslateKey& b = keys[i];
        if (time < b.time) {
            const float t = (time - a.time) / (b.time - a.time);
            return {Mathf::LerpUnclamped(a.x, b.x, t), Mathf::LerpUnclamped(a.y, b.y, t)};
        }
    }
    return {keys.back().x, keys.back().y};
}

// Visits an entry together with all that is queued behind it or fading out under it.
void MarkGone(TrackEntry* entry, const auto& self) {
    if (!entry) return;
    self(entry);
    MarkGone(entry->next(), self);
    MarkGone(entry->mixingFrom(), self);
}

const char* NoticeName(int notice) {
    // Indexed by the numeric value of Notice, so the order here has to follow that enum.
    static const char* const names[] = {"Start",   "Interrupt", "End",
                                        "Dispose", "Complete",  "Event"};
    return names[notice];
}

}  // namespace

// Collects each bone that any animation of the skeleton moves, once and in ascending order.
// Timelines for bones outside the skeleton are skipped, which lets Apply index the setup bones
// without checks.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw std::invalid_argument("an animation state needs skeleton data");
    const int boneCount = static_cast<int>(data_->bones.size());
    for (const Animation& animation : data_->animations)
        for (const BoneTimeline& timeline : animation.bones)
            if (timeline.bone >= 0 && timeline.bone < boneCount &&
                std::find(animatedBones_.begin(), animatedBones_.end(), timeline.bone) ==
                    animatedBones_.end())
                animatedBones_.push_back(timeline.bone);
    std::sort(animatedBones_.begin(), animatedBones_.end());
}

AnimationState::~AnimationState() {
    // No listener runs now: their owners may be going away with us. Awaiters still resume.
    auto markEnded = [](TrackEntry* entry) { entry->token_->ended = true; };
    // Entries in disposed_ need no marking: Queue set their ended flag when their Dispose was
    // queued.
    for (auto& track : tracks_) MarkGone(track.get(), markEnded);
}

// One shared instance, recognised by its address in Check. It has no timelines, so Sample passes
// the pose below through; mixing to it fades a track out.
const Animation& AnimationState::EmptyAnimation() {
    static const Animation empty{"<empty>", 0, {}, {}};
    return empty;
}

const Animation& AnimationState::Resolve(std::string_view animationName) const {
    if (const Animation* found = data_->FindAnimation(animationName)) return *found;
    throw std::invalid_argument("skeleton '" + data_->name + "' has no animation '" +
                                std::string(animationName) + "'");
}

// Entries keep a pointer to their animation, so only those inside the data this state holds, or
// the empty one, are accepted. Null and animations of another skeleton throw.
const Animation& AnimationState::Check(const Animation* animation) const {
    const auto& all = data_->animations;
    const bool own =
        animation && !all.empty() && animation >= all.data() && animation < all.data() + all.size();
    if (own || animation == &EmptyAnimation()) return *animation;
    throw std::invalid_argument("the animation is not one of skeleton '" + data_->name + "'");
}

// Also grows tracks_ to cover the index, which callers rely on when they index it right after.
// Growing may move the slots, but not the entries they own.
std::unique_ptr<TrackEntry> AnimationState::NewEntry(int trackIndex, const Animation& animation,
                                                     bool loop) {
    if (trackIndex < 0)
        throw std::invalid_argument("track index " + std::to_string(trackIndex) + " is negative");
    if (static_cast<size_t>(trackIndex) >= tracks_.size())
        tracks_.resize(static_cast<size_t>(trackIndex) + 1);
    return std::unique_ptr<TrackEntry>(new TrackEntry(animation, trackIndex, loop));
}

// Listeners run inside Drain, before this returns, so a handler added to the returned entry's own
// Start comes too late unless the call was made from a listener. If a listener removes the entry,
// the pointer stays usable until the next Update made outside a listener.
TrackEntry* AnimationState::SetAnimation(int trackIndex, std::string_view animationName,
                                         bool loop) {
    TrackEntry* entry = SetEntry(trackIndex, Resolve(animationName), loop, std::nullopt);
    Drain();
    return entry;
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, const Animation* animation, bool loop) {
    TrackEntry* entry = SetEntry(trackIndex, Check(animation), loop, std::nullopt);
    Drain();
    return entry;
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                         float delay) {
    TrackEntry* entry = AddEntry(trackIndex, Resolve(animationName), loop, delay, std::nullopt);
    Drain();
    return entry;
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, const Animation* animation, bool loop,
                                         float delay) {
    TrackEntry* entry = AddEntry(trackIndex, Check(animation), loop, delay, std::nullopt);
    Drain();
    return entry;
}

TrackEntry* AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
    TrackEntry* entry = SetEntry(trackIndex, EmptyAnimation(), false, mixDuration);
    Drain();
    return entry;
}

TrackEntry* AnimationState::AddEmptyAnimation(int trackIndex, float mixDuration, float delay) {
    TrackEntry* entry = AddEntry(trackIndex, EmptyAnimation(), false, delay, mixDuration);
    Drain();
    return entry;
}

// Makes the new entry current at once. The blend length is the given one, else the one the data
// holds for this pair of animations.
TrackEntry* AnimationState::SetEntry(int trackIndex, const Animation& animation, bool loop,
                                     std::optional<float> mix) {
    std::unique_ptr<TrackEntry> entry = NewEntry(trackIndex, animation, loop);
    TrackEntry* added = entry.get();
    if (TrackEntry* current = tracks_[static_cast<size_t>(trackIndex)].get()) {
        // Has to come before Replace, which moves the current entry into mixingFrom_; its queue
        // would otherwise go along with it.
        DiscardQueue(*current);
        entry->mixDuration =
            mix ? *mix : data_->MixDuration(current->animation_->name, animation.name);
    } else if (mix) {
        entry->mixDuration = *mix;
    }
    Replace(trackIndex, std::move(entry), 0);
    return added;
}

// The resulting delay is a point on the previous entry's trackTime, not a time from now;
// UpdateTrack compares the two.
TrackEntry* AnimationState::AddEntry(int trackIndex, const Animation& animation, bool loop,
                                     float delay, std::optional<float> mix) {
    std::unique_ptr<TrackEntry> entry = NewEntry(trackIndex, animation, loop);
    TrackEntry* last = tracks_[static_cast<size_t>(trackIndex)].get();
    if (!last) {
        // With nothing to wait for, the entry becomes current right away, and its Start is queued
        // now. The delay is instead counted down in pendingDelay_, during which Apply skips the
        // track.
        TrackEntry* added = SetEntry(trackIndex, animation, loop, mix);
        added->delay = std::max(0.f, delay);
        added->pendingDelay_ = added->delay;
        return added;
    }
    while (last->next_) last = last->next_.get();
    entry->mixDuration = mix ? *mix : data_->MixDuration(last->animation_->name, animation.name);
    const float duration = last->animation_->duration;
    const bool loops = last->loop && duration > 0;
    if (delay <= 0) {
        // After the previous entry ends: the end of its current loop, or of its animation (now,
        // when it is already holding its last pose), less the time the blend takes.
        const float end = loops ? duration * (1 + std::floor(last->trackTime / duration))
                                : std::max(duration, last->trackTime);
        delay = std::max(0.f, end - entry->mixDuration + delay);
    } else if (loops) {
        // A positive delay is rounded up to whole loops: 3 on a 2 second loop becomes 4. The blend
        // time is not taken off here.
        delay = duration * std::ceil(delay / duration);
    }
    entry->delay = delay;
    TrackEntry* added = entry.get();
    last->next_ = std::move(entry);
    return added;
}

// The old entry ends as far as listeners are concerned when it is replaced, but it is disposed
// only when its fade is over. It keeps its own mixingFrom_, so quick changes form a chain of
// fading entries.
void AnimationState::Replace(int trackIndex, std::unique_ptr<TrackEntry> entry, float mixTime) {
    std::unique_ptr<TrackEntry>& slot = tracks_[static_cast<size_t>(trackIndex)];
    TrackEntry* added = entry.get();
    if (slot) {
        Queue(Notice::Interrupt, slot.get());
        Queue(Notice::End, slot.get());
        entry->mixTime = mixTime;
        entry->mixingFrom_ = std::move(slot);
        // Without a blend, the old entry is disposed before Start of the new one is queued.
        if (entry->mixDuration <= 0) DisposeEntry(std::move(entry->mixingFrom_));
    }
    slot = std::move(entry);
    Queue(Notice::Start, added);
}

void AnimationState::DiscardQueue(TrackEntry& entry) {
    while (std::unique_ptr<TrackEntry> queued = std::move(entry.next_)) {
        // The rest of the queue is linked back before this entry is disposed. Otherwise
        // DisposeEntry would recurse down the whole queue and report the entries in reverse.
        // Entries dropped here get End and Dispose without ever having had a Start.
        entry.next_ = std::move(queued->next_);
        Queue(Notice::End, queued.get());
        DisposeEntry(std::move(queued));
    }
}

// Takes down what hangs on the entry first, so the Dispose of a fading entry comes before that of
// the entry that replaced it.
void AnimationState::DisposeEntry(std::unique_ptr<TrackEntry> entry) {
    if (!entry) return;
    DiscardQueue(*entry);
    DisposeEntry(std::move(entry->mixingFrom_));
    Queue(Notice::Dispose, entry.get());
    // Parked, not deleted: pending_ still points to it, and so may the listener now running.
    disposed_.push_back(std::move(entry));
}

// Stops without a fade: the next Apply no longer sees this track.
void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0)
        throw std::invalid_argument("track index " + std::to_string(trackIndex) + " is negative");
    if (static_cast<size_t>(trackIndex) >= tracks_.size() ||
        !tracks_[static_cast<size_t>(trackIndex)])
        return;
    std::unique_ptr<TrackEntry> current = std::move(tracks_[static_cast<size_t>(trackIndex)]);
    Queue(Notice::End, current.get());
    DisposeEntry(std::move(current));
    Drain();
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        if (!tracks_[i]) continue;
        std::unique_ptr<TrackEntry> current = std::move(tracks_[i]);
        Queue(Notice::End, current.get());
        DisposeEntry(std::move(current));
    }
    // Drained after the loop, so an animation that a listener starts is not cleared by it.
    Drain();
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)].get();
}

void AnimationState::Update(float deltaTime) {
    // When called from a listener, notices may still be waiting for these entries, so they are
    // kept until a later update.
    if (!draining_) disposed_.clear();
    const float delta = deltaTime * timeScale;
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i]) UpdateTrack(i, delta);
    Drain();
}

void AnimationState::UpdateTrack(size_t trackIndex, float deltaTime) {
    TrackEntry* entry = tracks_[trackIndex].get();
    if (entry->pendingDelay_ > 0) {
        entry->pendingDelay_ -= deltaTime;
        if (entry->pendingDelay_ > 0) return;
        // The part of the step beyond the delay is played: with 0.3 left and a step of 0.5, the
        // entry gets 0.2.
        deltaTime = -entry->pendingDelay_;
        entry->pendingDelay_ = 0;
    }
    // Done once, before the loop: an entry that takes over within this step gets its mixTime from
    // Replace instead.
    AdvanceMix(*entry, deltaTime);
    for (;;) {
        entry = tracks_[trackIndex].get();
        const float from = entry->trackTime;
        const float to = from + deltaTime * entry->timeScale;
        // On its first update an entry includes its starting time, so an event at 0 fires; later
        // steps leave the start out, so it does not fire twice.
        const bool first = !entry->updated_;
        entry->updated_ = true;
        const TrackEntry* next = entry->next_.get();
        if (next && to >= next->delay) {
            // The queued entry takes over within this step and plays what is left of it.
            const float switchAt = std::max(from, next->delay);
            // Events are reported only up to the switch, although the old entry's time moves
            // through the full step because it goes on fading.
            QueueTimeline(*entry, from, switchAt, first);
            entry->trackTime = to;
            // The track time left over is turned back into state time. From 0.9 with a step of
            // 0.2, a delay of 1.0 and time scale 1, the new entry plays 0.1 and starts with
            // mixTime 0.1. A time scale of 0 leaves nothing, which also avoids dividing by it.
            deltaTime = entry->timeScale > 0 ? (to - switchAt) / entry->timeScale : 0;
            Replace(static_cast<int>(trackIndex), std::move(entry->next_), deltaTime);
            // Each round takes one entry off the queue, so several short ones can pass in one step
            // and the loop still ends.
            continue;
        }
        QueueTimeline(*entry, from, to, first);
        entry->trackTime = to;
        // Reached only when no queued entry took over. The track is emptied without a fade, and
        // anything still queued goes with it.
        if (to >= entry->trackEnd) {
            std::unique_ptr<TrackEntry> ended = std::move(tracks_[trackIndex]);
            Queue(Notice::End, ended.get());
            DisposeEntry(std::move(ended));
        }
        return;
    }
}

// Works from the oldest fading entry up. Blend time is not scaled by the entry's own timeScale,
// and when a blend completes, the whole chain below it is disposed.
void AnimationState::AdvanceMix(TrackEntry& entry, float deltaTime) {
    if (!entry.mixingFrom_) return;
    TrackEntry& from = *entry.mixingFrom_;
    AdvanceMix(from, deltaTime);
    from.trackTime += deltaTime * from.timeScale;  // it keeps moving while it fades, silently
    entry.mixTime += deltaTime;
    if (entry.mixTime >= entry.mixDuration) DisposeEntry(std::move(entry.mixingFrom_));
}

// Queues what lies after `from` and up to and including `to`, so consecutive steps share no
// moment.
void AnimationState::QueueTimeline(TrackEntry& entry, float from, float to, bool includeFrom) {
    const Animation& animation = *entry.animation_;
    const float duration = animation.duration;
    auto passes = [&](double t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    if (entry.loop && duration > 0) {
        // Whole loops counted in integers, so a long-running loop cannot stall the count.
        const auto lastCycle = static_cast<int64_t>(std::floor(to / duration));
        // For a 1 second loop from 0.9 to 2.1, cycles 0 to 2 are visited: Complete is queued at 1
        // and 2, and an event at 0.5 once, at 1.5. A step that ends exactly on a loop's end also
        // fires the next cycle's events at 0, after the Complete.
        for (auto cycle = static_cast<int64_t>(std::floor(from / duration)); cycle <= lastCycle;
             ++cycle) {
            const double start = static_cast<double>(cycle) * duration;
            for (const TimedEvent& event : animation.events)
                if (passes(start + event.time)) Queue(Notice::Event, &entry, &event);
            if (passes(start + duration)) Queue(Notice::Complete, &entry);
        }
        return;
    }
    for (const TimedEvent& event : animation.events)
        if (passes(event.time)) Queue(Notice::Event, &entry, &event);
    // An animation of duration 0 completes on its first update, when the start is included.
    if (passes(duration)) Queue(Notice::Complete, &entry);
}

void AnimationState::Queue(Notice notice, TrackEntry* entry, const TimedEvent* event) {
    // The token's flags are set on queuing, so they already hold when listeners run, whichever
    // notice comes first.
    if (notice == Notice::Complete) entry->token_->completed = true;
    if (notice == Notice::End || notice == Notice::Dispose) entry->token_->ended = true;
    pending_.push_back({notice, entry, event});
}

void AnimationState::Drain() {
    if (draining_) return;  // the outer drain delivers what its listeners cause
    draining_ = true;
    // A listener may drop the last reference to this state. The lock holds it until the loop is
    // done, but is empty when no shared_ptr owns the state.
    const std::shared_ptr<AnimationState> keepAlive = weak_from_this().lock();
    // Goes by index and rereads the size, since notices queued by listeners join the end and are
    // delivered in this same run.
    for (size_t i = 0; i < pending_.size(); ++i) {
        const Pending pending = pending_[i];  // a listener may queue more and move the list
        Deliver(pending);
    }
    pending_.clear();
    draining_ = false;
}

void AnimationState::Deliver(const Pending& pending) {
    TrackEntry* entry = pending.entry;
    // The entry's own listeners and the state's are guarded separately, so an exception from the
    // former is logged and the latter are still told.
    auto guarded = [&](const auto& listeners, auto&&... args) {
        try {
            listeners.Invoke(args...);
        } catch (const std::exception& e) {
            Log::Error("skeleton '" + data_->name + "', animation '" + entry->animation_->name +
                       "', " + NoticeName(static_cast<int>(pending.notice)) +
                       " listener: " + e.what());
        }
    };
    switch (pending.notice) {
        case Notice::Start:
            guarded(entry->Start, entry);
            guarded(Start, entry);
            break;
        case Notice::Interrupt:
            guarded(entry->Interrupt, entry);
            guarded(Interrupt, entry);
            break;
        case Notice::End:
            guarded(entry->End, entry);
            guarded(End, entry);
            break;
        case Notice::Dispose:
            guarded(entry->Dispose, entry);
            guarded(Dispose, entry);
            break;
        case Notice::Complete:
            guarded(entry->Complete, entry);
            guarded(Complete, entry);
            break;
        case Notice::Event:
            guarded(entry->Event, entry, *pending.event);
            guarded(Event, entry, *pending.event);
            break;
    }
}

// Tracks are applied in index order, each over the result of the lower ones, so a higher track
// wins where it has keys. Times do not move here.
void AnimationState::Apply(Skeleton& skeleton) const {
    if (&skeleton.data() != data_.get())
        throw std::invalid_argument("skeleton '" + skeleton.data().name +
                                    "' is not of this state's data");
    std::vector<Bone>& bones = skeleton.bones();
    // Without this reset, bones would keep the last pose of an animation that no longer plays.
    // Bones that no animation moves are left as they are.
    for (const int index : animatedBones_) {
        const BoneData& setup = data_->bones[static_cast<size_t>(index)];
        Bone& bone = bones[static_cast<size_t>(index)];
        bone.x = setup.x;
        bone.y = setup.y;
        bone.rotation = setup.rotation;
    }
    for (const auto& track : tracks_) {
        if (!track || track->pendingDelay_ > 0) continue;
        for (const int index : animatedBones_) {
            Bone& bone = bones[static_cast<size_t>(index)];
            const Pose pose = Sample(*track, index, {bone.x, bone.y, bone.rotation});
            bone.x = pose.x;
            bone.y = pose.y;
            bone.rotation = pose.rotation;
        }
    }
}

// Key values are offsets from the setup pose: setup rotation 30 with a key of 15 gives 45. A
// channel without keys keeps the value from the tracks below.
AnimationState::Pose AnimationState::Sample(const TrackEntry& entry, int boneIndex,
                                            Pose below) const {
    Pose to = below;
    if (const BoneTimeline* timeline = entry.animation_->FindTimeline(boneIndex)) {
        const BoneData& setup = data_->bones[static_cast<size_t>(boneIndex)];
        const float time = entry.animationTime();
        if (!timeline->rotate.empty())
            to.rotation = setup.rotation + SampleRotate(timeline->rotate, time);
        if (!timeline->translate.empty()) {
            const Vector2 offset = SampleTranslate(timeline->translate, time);
            to.x = setup.x + offset.x;
            to.y = setup.y + offset.y;
        }
    }
    if (!entry.mixingFrom_ || entry.mixDuration <= 0) return to;
    // The fading entry is sampled over the same lower pose and may itself be blending, so this
    // recurses down the chain.
    const Pose from = Sample(*entry.mixingFrom_, boneIndex, below);
    // At 0.05 of a 0.2 second blend the share is 0.25, so a rotation going from 0 to 40 shows 10.
    // The clamp covers a mixTime beyond the duration, as when a switch leaves more of the step
    // than the blend lasts.
    const float alpha = Mathf::Clamp01(entry.mixTime / entry.mixDuration);
    return {Mathf::LerpUnclamped(from.x, to.x, alpha), Mathf::LerpUnclamped(from.y, to.y, alpha),
            Mathf::LerpUnclamped(from.rotation, to.rotation, alpha)};
}

}  // namespace engine::skeleton
