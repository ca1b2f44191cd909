// Sequences: building their steps, and moving their members as the playhead moves.

#include <algorithm>
#include <stdexcept>

#include "engine/tween/TweenManager.h"

namespace engine {

using detail::kNoSlot;
using detail::kTimeEpsilon;
using detail::TweenKind;
using detail::TweenRecord;

namespace {

// A member's own time when its sequence stands at `position`; a hair after its start is its start.
double LocalTime(double position, double start, double length) {
    // Before the start the member stands at 0 and past its end at its full length: with start 2
    // and length 1, position 1.5 gives 0, 2.4 gives 0.4 and 5 gives 1.
    const double local = position - start;
    return local < kTimeEpsilon ? 0.0 : std::min(local, length);
}

void Require(bool condition, const char* message) {
    if (!condition) throw std::logic_error(message);
}

// Entries stay sorted by start; one at the same start as others goes after them.
void InsertEntry(detail::TweenExtras& extras, detail::SequenceEntry entry) {
    auto at = std::upper_bound(
        extras.entries.begin(), extras.entries.end(), entry.start,
        [](double start, const detail::SequenceEntry& e) { return start < e.start; });
    // Taken before the entry is moved from. Callbacks set it too, so a tween joined after a
    // callback starts where that callback stands.
    extras.lastStart = entry.start;
    extras.entries.insert(at, std::move(entry));
}

}  // namespace

Sequence TweenManager::CreateSequence() {
    detail::TweenDef def;
    def.kind = TweenKind::Sequence;
    const Tween tween = Create(def);
    return Sequence(tween.slot_, tween.generation_);
}

// Throws std::logic_error unless the handle still resolves to a top-level sequence. A parent
// stores its member's length when the member is added, so a later change inside the member would
// leave that length stale.
TweenRecord& TweenManager::EditableSequence(const Sequence& sequence) {
    TweenRecord* owner = Resolve(sequence);
    Require(owner && owner->kind == TweenKind::Sequence, "Sequence: the sequence has ended");
    Require(owner->parent == kNoSlot, "Sequence: a sequence inside another cannot change");
    return *owner;
}

void TweenManager::AddTween(const Sequence& sequence, Placement placement, double atSeconds,
                            const Tween& tween) {
    TweenRecord* owner = &EditableSequence(sequence);
    TweenRecord* member = Resolve(tween);
    // All requirements are tested before the first write, so a refused tween leaves both records
    // as they were.
    Require(member != nullptr, "Sequence: the tween has ended");
    Require(tween.slot_ != sequence.slot_, "Sequence: a sequence cannot contain itself");
    Require(member->parent == kNoSlot, "Sequence: the tween is already in a sequence");
    Require(!member->started, "Sequence: the tween has already started");

    member->parent = sequence.slot_;
    // A negative elapsed time marks a member that has not been shown yet; RewindSequence skips
    // such members.
    member->elapsed = -1;
    // Has to come before the length is computed, since a negative loop count would make the length
    // negative.
    if (member->loops < 0) member->loops = 1;  // an endless member plays once
    --activeCount_;

    detail::TweenExtras& extras = ExtrasAt(sequence.slot_);
    // After appending tweens of 1 s and 2 s, the duration is 3 and lastStart is 1, so Append
    // starts the next one at 3 and Join at 1.
    const double start = placement == Placement::Append ? owner->duration
                         : placement == Placement::Join ? extras.lastStart
                                                        : std::max(0.0, atSeconds);
    // The delay is part of the length: delay 0.5, duration 1 and 3 loops take 3.5 s.
    const double length = member->delay + static_cast<double>(member->duration) * member->loops;
    InsertEntry(extras, {start, length, tween.slot_, nullptr});
    owner->duration = static_cast<float>(std::max<double>(owner->duration, start + length));
}

void TweenManager::AddCallback(const Sequence& sequence, std::optional<double> atSeconds,
                               Action<> callback) {
    TweenRecord* owner = &EditableSequence(sequence);
    detail::TweenExtras& extras = ExtrasAt(sequence.slot_);
    const double start = atSeconds ? std::max(0.0, *atSeconds) : owner->duration;
    // kNoSlot as the child is what marks an entry as a callback when the sequence moves.
    InsertEntry(extras, {start, 0, kNoSlot, std::move(callback)});
    owner->duration = static_cast<float>(std::max<double>(owner->duration, start));
}

void TweenManager::AddInterval(const Sequence& sequence, double seconds, bool prepend) {
    TweenRecord* owner = &EditableSequence(sequence);
    seconds = std::max(0.0, seconds);
    detail::TweenExtras& extras = ExtrasAt(sequence.slot_);
    if (prepend) {
        // Shifting every start by the same amount keeps the entries sorted.
        for (auto& entry : extras.entries) entry.start += seconds;
        extras.lastStart += seconds;
    } else {
        // A tween joined after an interval starts where the interval begins: adding 1 s to a 2 s
        // sequence leaves lastStart at 2 and the duration at 3.
        extras.lastStart = owner->duration;
    }
    owner->duration = static_cast<float>(owner->duration + seconds);
}

// Returns whether the sequence is still alive, not whether the walk was completed: a callback that
// moves it elsewhere ends the walk, yet the result is true.
bool TweenManager::MoveSequence(uint32_t slot, double to) {
    detail::TweenExtras& extras = ExtrasAt(slot);
    const uint32_t generation = RecordAt(slot).generation;
    const double from = extras.position;
    // Stored before anything is called, so that stillHere can tell a position set by a callback
    // from this one.
    extras.position = to;
    // A callback may kill, complete or restart the sequence; then whoever did so has placed it.
    auto stillHere = [&] { return Alive(slot, generation) && extras.position == to; };
    if (to >= from) {
        // Entries may be added by callbacks, so walk by index and copy what a call could move.
        for (size_t i = 0; i < extras.entries.size(); ++i) {
            const double start = extras.entries[i].start;
            if (start > to + kTimeEpsilon) break;
            if (extras.entries[i].child == kNoSlot) {
                // Callbacks at `from` itself have already run, so each one runs once per forward
                // pass. A negative `from` also lets those at time 0 run.
                if (from < 0 || start > from + kTimeEpsilon) {
                    const Action<> callback = extras.entries[i].callback;
                    try {
                        if (callback) callback();
                    } catch (const std::exception& e) {
                        LogFailure(slot, e.what());
                    } catch (...) {
                        LogFailure(slot, "unknown exception");
                    }
                }
            } else {
                // Members that ended earlier are shown again at their full length, so one large
                // step still leaves each at its end.
                ShowChild(extras.entries[i].child, LocalTime(to, start, extras.entries[i].length));
            }
            if (!stillHere()) return Alive(slot, generation);
        }
        return true;
    }
    // Backwards the walk runs from the last start to the first, so where two members move the same
    // value the earlier one writes last. Callbacks do not run in this direction, and members that
    // start after `from` are left alone.
    for (size_t i = extras.entries.size(); i-- > 0;) {
        const detail::SequenceEntry& entry = extras.entries[i];
        if (entry.child == kNoSlot || from + kTimeEpsilon < entry.start) continue;
        ShowChild(entry.child, LocalTime(to, entry.start, entry.length));
        if (!stillHere()) return Alive(slot, generation);
    }
    return true;
}

// Puts the members that have been shown back to their start, latest first, without changing the
// stored position. The sequence may die during ShowChild, hence the check after each one.
void TweenManager::RewindSequence(uint32_t slot) {
    detail::TweenExtras& extras = ExtrasAt(slot);
    const uint32_t generation = RecordAt(slot).generation;
    for (size_t i = extras.entries.size(); i-- > 0;) {
        const uint32_t child = extras.entries[i].child;
        if (child == kNoSlot || RecordAt(child).elapsed < 0) continue;
        ShowChild(child, 0.0);
        if (!Alive(slot, generation)) return;
    }
}

}  // namespace engine
