/*
 * Implements the Tween and Sequence handles on top of the TweenManager, which owns the records.
 * Each setter resolves its handle to a record through Lookup, writes to the record or to its
 * extras, and returns the same handle; on an inert handle it changes nothing. Controls such as
 * Kill and Pause are forwarded to the manager. These paths use TweenManager::Find, which may yield
 * null, while the sequence builders use TweenManager::Current. Awaiting a tween goes through an
 * outcome object shared with the manager.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenRecord;

namespace {

// A resolved handle. A non-null record implies a non-null manager, so testing the record is
// enough. Meant for use within one call, not for keeping.
struct Live {
    TweenManager* manager = nullptr;
    TweenRecord* record = nullptr;
    explicit operator bool() const { return record != nullptr; }
};

Live Lookup(const Tween& tween) {
    TweenManager* manager = TweenManager::Find();
    return {manager, manager ? manager->Resolve(tween) : nullptr};
}

// The bit in callbacks mirrors whether the stored callback is non-empty, so both must change
// together. A new callback replaces the former one, and an empty one clears it. The test has to
// come before the move, which may leave callback empty. The cast is needed because ~ promotes to
// int: for a bit of value 4 it yields the mask 0xFB.
void SetCallback(const Tween& tween, Action<> callback, detail::TweenCallbackBit bit,
                 Action<> detail::TweenExtras::*field) {
    Live live = Lookup(tween);
    if (!live) return;
    if (callback)
        live.record->callbacks |= bit;
    else
        live.record->callbacks &= static_cast<uint8_t>(~bit);
    live.manager->Extras(tween).*field = std::move(callback);
}

// dims is the component count of the value and must equal the record's. An inert handle returns
// before that check, so a mismatch goes unreported there.
void SetFrom(const Tween& tween, Vector4 value, uint8_t dims) {
    Live live = Lookup(tween);
    if (!live) return;
    if (live.record->dims != dims)
        throw std::logic_error("From: the value does not match what the tween animates");
    live.record->from = value;
    live.record->hasFrom = true;
}

}  // namespace

// The outcome is copied, not moved, into the member because the wait's predicate captures it as
// well. A null outcome makes the predicate true at once.
TweenAwaiter::TweenAwaiter(std::shared_ptr<detail::TweenOutcome> outcome, bool endedCompleted)
    : outcome_(outcome),
      endedCompleted_(endedCompleted),
      wait_(Until([outcome] { return !outcome || outcome->ended; })) {}

// The shared outcome decides when there is one; otherwise the answer is the flag taken when the
// await began.
bool TweenAwaiter::await_resume() {
    wait_.await_resume();
    return outcome_ ? outcome_->completed : endedCompleted_;
}

bool Tween::IsActive() const {
    return static_cast<bool>(Lookup(*this));
}

bool Tween::IsPlaying() const {
    TweenManager* manager = TweenManager::Find();
    return manager && manager->IsPlaying(*this);
}

// Example: delay 0.5, duration 2, 3 loops, elapsed 5.5. Taking off the delay gives 5, below the
// cap of 6; within the current loop it is 5 - floor(2.5) * 2 = 1. Endless tweens, with negative
// loops, have no cap, and a zero duration skips the division.
float Tween::Elapsed(bool includeLoops) const {
    Live live = Lookup(*this);
    if (!live || !live.record->started) return 0.0f;
    const TweenRecord& r = *live.record;
    double seconds = std::max(0.0, r.elapsed - r.delay);
    if (r.loops >= 0) seconds = std::min(seconds, static_cast<double>(r.duration) * r.loops);
    if (!includeLoops && r.duration > 0) seconds -= std::floor(seconds / r.duration) * r.duration;
    return static_cast<float>(seconds);
}

// The delay is not counted: 3 loops of 2 seconds give 6.
float Tween::Duration(bool includeLoops) const {
    Live live = Lookup(*this);
    if (!live) return 0.0f;
    const TweenRecord& r = *live.record;
    if (!includeLoops) return r.duration;
    if (r.loops < 0) return std::numeric_limits<float>::infinity();
    return r.duration * static_cast<float>(r.loops);
}

Tween Tween::SetDelay(float seconds) const {
    if (Live live = Lookup(*this)) {
        // Comes before the write, so a throw here leaves the delay as it was.
        live.manager->RequireRoot(*this, "SetDelay");
        live.record->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (Live live = Lookup(*this)) {
        live.record->ease = ease;
        // The last SetEase wins: without this a curve set earlier would stay in force.
        live.record->useCurve = false;
    }
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    if (Live live = Lookup(*this)) {
        live.manager->Extras(*this).curve = curve;
        live.record->useCurve = true;
    }
    return *this;
}

Tween Tween::SetLoops(int32_t count, LoopType type) const {
    if (Live live = Lookup(*this)) {
        live.manager->RequireRoot(*this, "SetLoops");
        // Any negative count is stored as -1 and 0 becomes 1, so -5 gives -1 and 3 stays 3.
        // Elapsed and Duration rely on this: negative means endless, otherwise at least one loop.
        live.record->loops = count < 0 ? -1 : std::max(1, count);
        live.record->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (Live live = Lookup(*this)) live.record->relative = relative;
    return *this;
}

Tween Tween::SetUpdate(bool unscaled) const {
    if (Live live = Lookup(*this)) live.record->unscaled = unscaled;
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (Live live = Lookup(*this)) live.manager->Extras(*this).id = std::move(id);
    return *this;
}

Tween Tween::SetTarget(Object* target) const {
    if (Live live = Lookup(*this)) {
        live.record->target = Ref<Object>(target);
        // Kept beside the Ref so that a tween given no target can be told from one whose target
        // has since been destroyed.
        live.record->hasTarget = target != nullptr;
    }
    return *this;
}

// The unused components are zero; the 1 lets this pass only for tweens of a single number.
Tween Tween::From(float value) const {
    SetFrom(*this, Vector4(value, 0.0f, 0.0f, 0.0f), 1);
    return *this;
}
Tween Tween::From(Vector2 value) const {
    SetFrom(*this, Vector4(value.x, value.y), 2);
    return *this;
}
Tween Tween::From(Vector3 value) const {
    SetFrom(*this, Vector4(value), 3);
    return *this;
}
Tween Tween::From(Color value) const {
    SetFrom(*this, Vector4(value.r, value.g, value.b, value.a), 4);
    return *this;
}

Tween Tween::OnStart(Action<> callback) const {
    SetCallback(*this, std::move(callback), detail::kOnStart, &detail::TweenExtras::onStart);
    return *this;
}
Tween Tween::OnUpdate(Action<> callback) const {
    SetCallback(*this, std::move(callback), detail::kOnUpdate, &detail::TweenExtras::onUpdate);
    return *this;
}
Tween Tween::OnStepComplete(Action<> callback) const {
    SetCallback(*this, std::move(callback), detail::kOnStepComplete,
                &detail::TweenExtras::onStepComplete);
    return *this;
}
Tween Tween::OnComplete(Action<> callback) const {
    SetCallback(*this, std::move(callback), detail::kOnComplete, &detail::TweenExtras::onComplete);
    return *this;
}
Tween Tween::OnKill(Action<> callback) const {
    SetCallback(*this, std::move(callback), detail::kOnKill, &detail::TweenExtras::onKill);
    return *this;
}

// Uses Find, so with no manager there is nothing to end and the call does nothing.
void Tween::Kill(bool complete) const {
    if (TweenManager* manager = TweenManager::Find()) manager->Kill(*this, complete);
}
void Tween::Complete() const {
    if (TweenManager* manager = TweenManager::Find()) manager->Complete(*this);
}
void Tween::Pause() const {
    if (TweenManager* manager = TweenManager::Find()) manager->SetPlaying(*this, false);
}
void Tween::Play() const {
    if (TweenManager* manager = TweenManager::Find()) manager->SetPlaying(*this, true);
}
void Tween::Restart() const {
    if (TweenManager* manager = TweenManager::Find()) manager->Restart(*this);
}

// Watch reports through endedCompleted, so it must run before the awaiter is built. With no
// manager the outcome is null and the flag false: the await resumes at once with false.
TweenAwaiter Tween::operator co_await() const {
    bool endedCompleted = false;
    TweenManager* manager = TweenManager::Find();
    auto outcome = manager ? manager->Watch(*this, endedCompleted) : nullptr;
    return TweenAwaiter(std::move(outcome), endedCompleted);
}

Sequence Sequence::Append(Tween tween) const {
    TweenManager::Current().AddTween(*this, TweenManager::Placement::Append, 0.0, tween);
    return *this;
}
Sequence Sequence::Join(Tween tween) const {
    TweenManager::Current().AddTween(*this, TweenManager::Placement::Join, 0.0, tween);
    return *this;
}
Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    TweenManager::Current().AddTween(*this, TweenManager::Placement::Insert, atSeconds, tween);
    return *this;
}
Sequence Sequence::AppendInterval(float seconds) const {
    TweenManager::Current().AddInterval(*this, seconds, false);
    return *this;
}
// The last argument selects the front of the sequence; AppendInterval passes false for its end.
Sequence Sequence::PrependInterval(float seconds) const {
    TweenManager::Current().AddInterval(*this, seconds, true);
    return *this;
}
// An absent time stands for the end of the sequence, where InsertCallback passes an explicit one.
Sequence Sequence::AppendCallback(Action<> callback) const {
    TweenManager::Current().AddCallback(*this, std::nullopt, std::move(callback));
    return *this;
}
Sequence Sequence::InsertCallback(float atSeconds, Action<> callback) const {
    TweenManager::Current().AddCallback(*this, atSeconds, std::move(callback));
    return *this;
}

}  // namespace engine
