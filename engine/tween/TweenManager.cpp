/*
 * Steps the App's root tweens once a frame and carries out kill, complete and restart requests on
 * them. Update turns the clocks into a step, Advance adds it to a tween's elapsed time, Locate
 * turns that into a loop and a share, and Present shows the result and runs the callbacks due. A
 * handle is a slot plus a generation: End zeroes the record's generation, so handles stop
 * resolving at once, while the slot stays taken until Update frees it. Callbacks may kill or
 * restart the very tween being shown, which is why the steps here return whether to go on.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

using detail::kNoSlot;
using detail::kTimeEpsilon;
using detail::TweenCallbackBit;
using detail::TweenKind;
using detail::TweenRecord;

namespace {

// Never reset: a handle kept across Apps must not match a tween of a later App.
uint32_t NextGeneration() {
    static uint32_t counter = 0;
    // Zero marks an ended or free record, so the counter steps over it when it wraps.
    if (++counter == 0) ++counter;
    return counter;
}

Action<>& CallbackOf(detail::TweenExtras& extras, TweenCallbackBit which) {
    switch (which) {
        case detail::kOnStart:
            return extras.onStart;
        case detail::kOnUpdate:
            return extras.onUpdate;
        case detail::kOnStepComplete:
            return extras.onStepComplete;
        case detail::kOnComplete:
            return extras.onComplete;
        case detail::kOnKill:
            break;
    }
    return extras.onKill;
}

}  // namespace

TweenManager::TweenManager() {
    // Starting from the present readings keeps the first Update from stepping by all the time that
    // passed before the manager existed.
    lastTime_ = Time::timeAsDouble();
    lastUnscaledTime_ = Time::unscaledTimeAsDouble();
    hook_ = App::Current().AddHook(FramePhase::Animate, 0, [this] { Update(); });
}

TweenManager::~TweenManager() {
    // The hook captures this, so it must not outlive the manager.
    if (App* app = App::TryCurrent()) app->RemoveHook(hook_);
    // Emptied before the records die, so a destructor of captured state that reaches for a
    // tween finds none.
    active_.clear();
    const auto blocks = std::move(blocks_);
    // With no blocks PoolSize is 0, so Resolve turns a handle down before touching a record; the
    // records themselves die when the local goes out of scope.
    blocks_.clear();
}

TweenManager& TweenManager::Current() {
    return App::Current().Service<TweenManager>();
}

TweenManager* TweenManager::Find() {
    App* app = App::TryCurrent();
    return app ? app->FindService<TweenManager>() : nullptr;
}

uint32_t TweenManager::Allocate() {
    if (freeSlots_.empty()) {
        const auto first = static_cast<uint32_t>(blocks_.size() * kBlockSize);
        blocks_.push_back(std::make_unique<Block>());
        // Pushed from high to low because slots are taken from the back: a second block pushes 511
        // down to 256, and 256 is handed out first.
        for (uint32_t i = kBlockSize; i-- > 0;) freeSlots_.push_back(first + i);
    }
    const uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
}

void TweenManager::Free(uint32_t slot) {
    auto& record = RecordAt(slot);
    auto& extras = ExtrasAt(slot);
    // End queues only root tweens for freeing, so members are freed here with their sequence,
    // nested sequences by recursion.
    if (record.kind == TweenKind::Sequence)
        for (const auto& entry : extras.entries)
            if (entry.child != kNoSlot) Free(entry.child);
    record = TweenRecord{};
    extras.onStart = extras.onUpdate = extras.onStepComplete = extras.onComplete = extras.onKill =
        nullptr;
    // The fields endedGeneration and endedCompleted are left out of this reset on purpose, since
    // Watch still reads them for old handles.
    extras.curve.reset();
    extras.get = nullptr;
    extras.set = nullptr;
    extras.points.clear();
    extras.lengths.clear();
    extras.entries.clear();
    extras.position = -1;
    extras.shownLoop = 0;
    extras.lastStart = 0;
    extras.id.clear();
    extras.outcome.reset();
    // Offered last: clearing the functions above can run destructors that create tweens, and those
    // must not be given a slot that is still being cleared.
    freeSlots_.push_back(slot);
}

Tween TweenManager::Create(const detail::TweenDef& def) {
    const uint32_t slot = Allocate();
    auto& record = RecordAt(slot);
    auto& extras = ExtrasAt(slot);
    record = TweenRecord{};
    record.generation = NextGeneration();
    record.alive = true;
    record.createdFrame = Time::frameCount();
    record.kind = def.kind;
    record.channel = def.channel;
    // A sequence's eased share becomes the time its members are shown at, so any other ease would
    // bend the timing of all of them.
    record.ease = def.kind == TweenKind::Sequence ? Ease::Linear : TweenSettings::defaultEase;
    // A negative duration becomes 0, which Locate treats as finished at once.
    record.duration = std::max(0.0f, def.duration);
    record.end = def.end;
    record.axes = def.axes;
    record.dims = def.dims;
    record.endIsQuaternion = def.endIsQuaternion;
    record.rotateMode = def.rotateMode;
    record.height = def.height;
    record.count = def.count;
    record.elasticity = def.elasticity;
    record.randomness = def.randomness;
    record.snapping = def.snapping;
    record.fadeOut = def.fadeOut;
    record.randomnessMode = def.randomnessMode;
    record.pathMode = def.pathMode;
    record.resolution = std::max(1, def.resolution);
    if (def.target) {
        record.target = Ref<Object>(def.target);
        // Kept apart from the Ref, which tests false both for a destroyed target and for none;
        // only the first should end the tween.
        record.hasTarget = true;
    }
    extras.get = def.get;
    extras.set = def.set;
    // The definition only views its points, so they are copied and need not outlive this call.
    extras.points.assign(def.points.begin(), def.points.end());
    active_.push_back(slot);
    // Counted separately because active_ keeps ended slots until the next Update.
    ++activeCount_;
    return Tween(slot, record.generation);
}

TweenRecord* TweenManager::Resolve(const Tween& tween) {
    // Free records also have generation 0, so an empty handle has to be refused before the
    // comparison below could match one.
    if (tween.generation_ == 0 || tween.slot_ >= PoolSize()) return nullptr;
    TweenRecord& record = RecordAt(tween.slot_);
    return record.generation == tween.generation_ ? &record : nullptr;
}

void TweenManager::RequireRoot(const Tween& tween, const char* operation) {
    const TweenRecord* record = Resolve(tween);
    if (record && record->parent != kNoSlot)
        throw std::logic_error(std::string(operation) +
                               ": a tween inside a sequence is controlled through its sequence");
}

// --- the frame ---------------------------------------------------------------------------------

void TweenManager::Update() {
    const int32_t frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double nowUnscaled = Time::unscaledTimeAsDouble();
    // Time since the previous Update on each clock, for example 12.50 - 12.48 = 0.02 seconds; each
    // tween picks one of the two below.
    const double scaledStep = now - lastTime_;
    const double unscaledStep = nowUnscaled - lastUnscaledTime_;
    lastTime_ = now;
    lastUnscaledTime_ = nowUnscaled;

    // Tweens made by callbacks during this loop are appended and first move next frame.
    const size_t count = active_.size();
    // Indexed rather than iterated, since a callback that creates a tween can make active_
    // reallocate.
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = active_[i];
        TweenRecord& record = RecordAt(slot);
        // Tweens that ended or joined a sequence earlier in this loop are still listed until the
        // erase below.
        if (!record.alive || record.parent != kNoSlot) continue;
        if (record.hasTarget && !record.target) {
            End(slot, false);
            continue;
        }
        if (!record.playing) continue;
        // The frame's time before the tween was made (or restarted) is not its time.
        const double step = record.createdFrame == frame ? 0.0
                            : record.unscaled            ? unscaledStep
                                                         : scaledStep;
        Guarded(slot, [&] { Advance(slot, step); });
    }

    // Dead slots leave the list before Free makes them available; otherwise a reused slot would be
    // listed twice and advance twice a frame.
    std::erase_if(active_, [this](uint32_t slot) {
        const TweenRecord& record = RecordAt(slot);
        return !record.alive || record.parent != kNoSlot;
    });
    // Freeing runs the destructors of captured state, which may end further tweens: those wait
    // for the next frame.
    freeing_.swap(ended_);
    for (const uint32_t slot : freeing_) Free(slot);
    // The emptied buffer goes to ended_ at the next swap, so the two vectors trade storage instead
    // of allocating.
    freeing_.clear();
}

// The elapsed time includes the delay, so nothing is shown until it has passed. With a delay of
// 0.5, an elapsed time of 0.499995 is close enough to begin, and the max turns the slightly
// negative remainder into 0.
void TweenManager::Advance(uint32_t slot, double dt) {
    TweenRecord& record = RecordAt(slot);
    record.elapsed += dt;
    if (record.elapsed + kTimeEpsilon < record.delay) return;
    Present(slot, Locate(record, std::max(0.0, record.elapsed - record.delay)));
}

// Time is set, not added, because the sequence decides where its members stand and may move them
// backwards. A member already at that time is not shown again.
void TweenManager::ShowChild(uint32_t slot, double seconds) {
    TweenRecord& record = RecordAt(slot);
    // A member whose object is gone stays still; its sequence goes on.
    if (!record.alive || (record.hasTarget && !record.target) || seconds == record.elapsed) return;
    record.elapsed = seconds;
    if (seconds + kTimeEpsilon < record.delay) {
        // Moved back into its delay, a member that has started returns to its start value; one
        // that has not has nothing to undo.
        if (record.started) Present(slot, Locate(record, 0.0));
        return;
    }
    Present(slot, Locate(record, std::max(0.0, seconds - record.delay)));
}

// With a duration of 2 and 3 loops, 4.5 seconds gives loop 2 at share 0.25, and 6 seconds gives
// loop 2 at share 1, finished.
TweenManager::Playhead TweenManager::Locate(const TweenRecord& record, double seconds) const {
    const double duration = record.duration;
    const bool endless = record.loops < 0;
    // Handled first to avoid dividing by zero; even an endless tween without duration is finished
    // at once.
    if (duration <= 0) return {1.0, endless ? 0 : record.loops - 1, true};
    if (!endless && seconds >= duration * record.loops - kTimeEpsilon)
        return {1.0, record.loops - 1, true};
    const double loops = seconds / duration;
    // One loop, not at its end: the general case below comes to the same without a floor.
    if (record.loops == 1) return {std::clamp(loops, 0.0, 1.0), 0, false};
    double loop = std::floor(loops);
    // With a duration of 2, 3.999995 seconds lies in loop 1 but within the tolerance of its end,
    // so it becomes loop 2, and the clamp below makes its share 0.
    if ((loop + 1.0) * duration - seconds <= kTimeEpsilon)
        loop += 1.0;  // at a loop's end: the next begins
    if (!endless) loop = std::min(loop, static_cast<double>(record.loops - 1));
    // Keeps the cast within int32_t and leaves room for Present to add 1 to the loop.
    loop = std::min(loop, static_cast<double>(std::numeric_limits<int32_t>::max() - 1));
    return {std::clamp(loops - loop, 0.0, 1.0), static_cast<int32_t>(loop), false};
}

// Works in a fixed order: start values and OnStart on the first showing, the end of each loop
// passed with its OnStepComplete, the current loop with OnUpdate, then the last OnStepComplete and
// completion. Any step that reports the tween ended, restarted or without its target stops the
// rest.
void TweenManager::Present(uint32_t slot, Playhead playhead) {
    TweenRecord& record = RecordAt(slot);
    detail::TweenExtras& extras = ExtrasAt(slot);
    // A callback that kills or restarts the tween has placed it anew: stop showing this playhead.
    const uint32_t generation = record.generation;
    // Restart keeps the generation, so only this count reveals that a callback rewound the tween.
    const uint32_t restarts = record.restarts;
    auto fire = [&](TweenCallbackBit which) {
        if (!(record.callbacks & which)) return true;  // nothing ran, so nothing changed
        if (!Call(slot, which) || record.restarts != restarts) return false;
        // A callback that destroyed the target killed the tween: it does not go on to complete.
        if (record.hasTarget && !record.target) {
            // A member is not ended on its own here; it ends with its sequence.
            if (record.parent == kNoSlot) End(slot, false);
            return false;
        }
        return true;
    };
    if (!record.started) {
        // Set before OnStart runs, so a Complete called from that callback does not start the
        // tween a second time.
        record.started = true;
        if (record.kind != TweenKind::Sequence) detail::StartValues(record, extras);
        if (!fire(detail::kOnStart)) return;
    }
    // A member of a sequence playing backwards comes back to earlier loops.
    if (!playhead.finished) record.completeFired = false;
    // Moving back from loop 3 to loop 1 lowers the count to 1, so OnStepComplete runs again when
    // loops 1 and 2 are passed again. Moving forward leaves the count alone.
    record.completedLoops =
        std::min(record.completedLoops, playhead.loop + (playhead.finished ? 1 : 0));

    // One long frame can pass several loops. With a duration of 1, going from 0.9 to 3.2 seconds
    // shows loops 0, 1 and 2 at their ends, with an OnStepComplete for each, before loop 3 is
    // shown at 0.2.
    while (record.completedLoops < playhead.loop) {
        const int32_t loop = record.completedLoops;
        if (!ShowLoop(slot, loop, 1.0)) return;
        // Counted before the callback, so a Complete called from it carries on with the next loop
        // instead of repeating this one.
        record.completedLoops = loop + 1;
        if (!fire(detail::kOnStepComplete)) return;
    }
    if (!ShowLoop(slot, playhead.loop, playhead.share) || !fire(detail::kOnUpdate) ||
        !playhead.finished)
        return;

    // False when a member is shown at its end again after its last loop was already counted.
    if (record.completedLoops == playhead.loop) {
        record.completedLoops = playhead.loop + 1;
        if (!fire(detail::kOnStepComplete)) return;
    }
    // Only a root ends here. A member stays alive, since its sequence may loop or run back, and
    // fires OnComplete once until it is next shown unfinished.
    if (record.parent == kNoSlot) {
        Finish(slot);
    } else if (!record.completeFired && Alive(slot, generation)) {
        record.completeFired = true;
        Fire(slot, detail::kOnComplete);
    }
}

// The share is mirrored before easing: yoyo loop 1 at share 0.25 is evaluated at 0.75. A curve,
// when in use, takes the place of the ease.
float TweenManager::EasedShare(const TweenRecord& record, const detail::TweenExtras& extras,
                               int32_t loop, double share) const {
    // Yoyo loops run back along the same curve.
    if (record.loopType == LoopType::Yoyo && loop % 2 == 1) share = 1.0 - share;
    if (record.useCurve && extras.curve) return extras.curve->Evaluate(static_cast<float>(share));
    return Evaluate(record.ease, static_cast<float>(share));
}

// Returns false when showing the value ended the tween, as a setter that kills it does; the caller
// must then stop.
bool TweenManager::ShowLoop(uint32_t slot, int32_t loop, double share) {
    TweenRecord& record = RecordAt(slot);
    detail::TweenExtras& extras = ExtrasAt(slot);
    const uint32_t generation = record.generation;
    const float eased = EasedShare(record, extras, loop, share);
    if (record.kind != TweenKind::Sequence) {
        detail::ApplyValues(record, extras, loop, eased);
        return Alive(slot, generation);
    }
    if (loop != extras.shownLoop) {
        // Restart and incremental sequences begin each loop from the start of every member.
        if (record.loopType != LoopType::Yoyo) {
            RewindSequence(slot);
            if (!Alive(slot, generation)) return false;
            extras.position = -1;
        }
        // Yoyo sequences skip the rewind because an odd loop starts at the position where the one
        // before it ended.
        extras.shownLoop = loop;
    }
    const double duration = record.duration;
    // An eased share beyond 0 to 1 is held at the sequence's ends: with a duration of 2, 1.1 gives
    // 2.2 and is clamped to 2.
    return MoveSequence(slot, std::clamp(duration * eased, 0.0, duration));
}

bool TweenManager::Call(uint32_t slot, TweenCallbackBit which) {
    const uint32_t generation = RecordAt(slot).generation;
    // End zeroes the generation before it fires OnKill; without the first test, 0 would match 0
    // and the ended tween would count as alive.
    auto alive = [&] { return generation != 0 && Alive(slot, generation); };
    // Moved out for the call, so a callback that replaces itself does not destroy the function
    // that is running; an empty one is running already, and does not re-enter itself.
    Action<>& stored = CallbackOf(ExtrasAt(slot), which);
    if (!stored) return alive();
    Action<> callback = std::move(stored);
    stored = nullptr;
    // An exception from a callback is only logged and the tween goes on, unlike one from a getter
    // or setter, which ends it in Guarded.
    try {
        callback();
    } catch (const std::exception& e) {
        LogFailure(slot, e.what());
    } catch (...) {
        LogFailure(slot, "unknown exception");
    }
    // Put back only when the callback did not store a new one, so a replacement is kept.
    if (!stored) stored = std::move(callback);
    return alive();
}

void TweenManager::Finish(uint32_t slot) {
    TweenRecord& record = RecordAt(slot);
    const uint32_t restarts = record.restarts;
    // While this is set, a Complete from within OnComplete returns at once instead of recursing,
    // and a Kill counts as completed.
    record.completing = true;
    // Restarted by its own OnComplete: it plays again instead of ending.
    if (Fire(slot, detail::kOnComplete) && record.restarts == restarts) End(slot, true);
}

// The flag and generation are cleared before any outside code runs, so ending the same tween again
// from OnKill does nothing. The slot itself is only queued, because callers further up the stack
// may still hold references to its record.
void TweenManager::End(uint32_t slot, bool completed) {
    TweenRecord& record = RecordAt(slot);
    detail::TweenExtras& extras = ExtrasAt(slot);
    if (!record.alive) return;
    record.alive = false;
    // Saved before the generation is zeroed, so that Watch can still recognise the handle
    // afterwards.
    extras.endedGeneration = record.generation;
    extras.endedCompleted = completed;
    record.generation = 0;
    if (record.parent == kNoSlot) {
        --activeCount_;
        ended_.push_back(slot);
    }
    // Awaiters share this object, so they can read the result after the tween lets go of it.
    if (extras.outcome) {
        extras.outcome->ended = true;
        extras.outcome->completed = completed;
        extras.outcome.reset();
    }
    // Members end with their sequence.
    if (record.kind == TweenKind::Sequence)
        for (size_t i = 0; i < extras.entries.size(); ++i)
            if (extras.entries[i].child != kNoSlot) End(extras.entries[i].child, completed);
    // Runs last: the handle no longer resolves, the outcome is settled, and the members' own
    // OnKill callbacks have run.
    Fire(slot, detail::kOnKill);
}

template <typename F>
void TweenManager::Guarded(uint32_t slot, F&& step) {
    // A getter or setter that throws ends its tween; the others go on.
    try {
        step();
    } catch (const std::exception& e) {
        LogFailure(slot, e.what());
        // Does nothing when the step had already ended the tween before it threw.
        End(slot, false);
    } catch (...) {
        LogFailure(slot, "unknown exception");
        End(slot, false);
    }
}

void TweenManager::LogFailure(uint32_t slot, const char* what) {
    const Object* target = RecordAt(slot).target.get();
    Log::Error((target ? target->name() : std::string("Tween")) + ": " + what);
}

// --- control -----------------------------------------------------------------------------------

void TweenManager::Kill(const Tween& tween, bool complete) {
    TweenRecord* record = Resolve(tween);
    if (!record) return;
    // Comes after Resolve, so a handle whose tween has ended is ignored, while a live member
    // throws.
    RequireRoot(tween, "Kill");
    if (complete) {
        Complete(tween);
        return;
    }
    // Killed from its own OnComplete: it did complete.
    End(tween.slot_, record->completing);
}

void TweenManager::Complete(const Tween& tween) {
    TweenRecord* record = Resolve(tween);
    if (!record || record->completing) return;
    RequireRoot(tween, "Complete");
    const uint32_t slot = tween.slot_;
    if (record->hasTarget && !record->target) {
        End(slot, false);
        return;
    }
    // The delay is skipped and a finite tween goes to its last loop, so with 3 loops Present still
    // passes loops 0 and 1 on the way. An endless tween stops at the end of the loop it is in:
    // with a duration of 2 and 5 seconds played, that is loop 2.
    Playhead end{1.0, record->loops < 0 ? 0 : record->loops - 1, true};
    if (record->loops < 0 && record->started)
        end.loop = Locate(*record, std::max(0.0, record->elapsed - record->delay)).loop;
    Guarded(slot, [&] { Present(slot, end); });
}

void TweenManager::Restart(const Tween& tween) {
    TweenRecord* record = Resolve(tween);
    if (!record) return;
    RequireRoot(tween, "Restart");
    const uint32_t slot = tween.slot_;
    detail::TweenExtras& extras = ExtrasAt(slot);
    if (record->started) {
        if (record->kind == TweenKind::Sequence) {
            RewindSequence(slot);
            extras.position = -1;
            extras.shownLoop = 0;
        } else {
            Guarded(slot, [&] {
                // Share 0 of loop 0 puts the start value back right away instead of at the next
                // Update.
                detail::ApplyValues(*record, extras, 0, EasedShare(*record, extras, 0, 0.0));
            });
        }
        // Showing the start can end the tween, through a throwing setter for instance, and an
        // ended record must not be set playing again.
        if (!Alive(slot, tween.generation_)) return;
    }
    // The delay runs again from 0, but started stays set, so a tween that had begun keeps its
    // start values and does not repeat OnStart.
    record->elapsed = 0;
    record->completedLoops = 0;
    record->completing = false;
    record->playing = true;
    record->createdFrame = Time::frameCount();
    // Tells a Present or Finish still running further up the stack to abandon its old playhead.
    ++record->restarts;
}

void TweenManager::SetPlaying(const Tween& tween, bool playing) {
    TweenRecord* record = Resolve(tween);
    if (!record) return;
    RequireRoot(tween, playing ? "Play" : "Pause");
    record->playing = playing;
}

bool TweenManager::IsPlaying(const Tween& tween) {
    const TweenRecord* record = Resolve(tween);
    // Climbs towards the root and stops at the first paused tween, so a playing member of a paused
    // sequence gives false.
    while (record && record->playing && record->parent != kNoSlot)
        record = &RecordAt(record->parent);
    return record && record->playing;
}

std::shared_ptr<detail::TweenOutcome> TweenManager::Watch(const Tween& tween,
                                                          bool& endedCompleted) {
    endedCompleted = false;
    if (Resolve(tween)) {
        // Made on the first request and shared by later ones, so tweens that nobody awaits
        // allocate nothing for it.
        auto& outcome = ExtrasAt(tween.slot_).outcome;
        if (!outcome) outcome = std::make_shared<detail::TweenOutcome>();
        return outcome;
    }
    if (tween.generation_ != 0 && tween.slot_ < PoolSize()) {
        const detail::TweenExtras& extras = ExtrasAt(tween.slot_);
        // The slot remembers only the last tween that ended in it. If generation 7 ended there and
        // later generation 12 did too, a handle of generation 7 gets false.
        endedCompleted = extras.endedGeneration == tween.generation_ && extras.endedCompleted;
    }
    return nullptr;
}

template <typename Match>
int TweenManager::EndMatching(Match match, bool complete) {
    int ended = 0;
    // Fixed before the first Kill, so tweens that callbacks append are not visited.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = active_[i];
        const TweenRecord& record = RecordAt(slot);
        if (!record.alive || record.parent != kNoSlot || !match(slot, record)) continue;
        // Counted before the Kill, so a tween that its own OnComplete restarts is included in the
        // result.
        ++ended;
        Kill(Tween(slot, record.generation), complete);
    }
    return ended;
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    // Read once up front, because a callback run by a Kill may destroy the target. Slot and
    // generation together also keep a later object at the same address from matching.
    const uint32_t targetSlot = target->RegistrySlot();
    const uint32_t targetGeneration = target->RegistryGeneration();
    return EndMatching(
        [&](uint32_t, const TweenRecord& record) {
            return record.hasTarget && record.target.Slot() == targetSlot &&
                   record.target.Generation() == targetGeneration;
        },
        complete);
}

// The whole id must match, and several tweens may share one.
int TweenManager::KillTweensWithId(std::string_view id, bool complete) {
    return EndMatching([&](uint32_t slot, const TweenRecord&) { return ExtrasAt(slot).id == id; },
                       complete);
}

}  // namespace engine
