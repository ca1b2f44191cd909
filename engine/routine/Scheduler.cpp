#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/app/Time.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Sums of frame times drift below round targets (ten 0.1 s frames give 0.9999999999999999),
// so a wait counts as over within a few microseconds of its end.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Scheduler::Scheduler() {
    records_.emplace_back();  // slot 0 means "no record"
    current_ = this;
}

Scheduler::~Scheduler() {
    Shutdown();
    if (current_ == this) current_ = nullptr;
}

void Scheduler::ThrowNoApp() { throw std::logic_error("no App is running: routines and tasks need one"); }

void Scheduler::Park(std::coroutine_handle<> frame, RoutineId owner, const WaitSpec& wait,
                     const CancellationToken* token) {
    if (wait.kind != WaitSpec::Kind::Until && wait.kind != WaitSpec::Kind::While) {
        Park(frame, owner, wait.kind, wait.seconds, token);
        return;
    }
    if (owner.slot && !IsLive(owner)) return;
    update_.Add({frame, owner});
    WaitDetail detail{{}, token, static_cast<uint32_t>(update_.entries.size() - 1), wait.kind};
    detail.predicate = &wait.predicate;
    update_.details.push_back(detail);
}

void Scheduler::AddRecord() {
    freeRecord_ = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
}

// Out of line: the hot path is the inline look at the last host.
[[gnu::noinline]] uint32_t& Scheduler::FindLiveCount(const Object* host) {
    if (lastHostCount_ && *lastHostCount_ == 0) liveByHost_.erase(lastHost_);
    lastHost_ = host;
    lastHostCount_ = &liveByHost_[host];  // elements keep their place when the map grows
    return *lastHostCount_;
}

Object* Scheduler::HostOf(RoutineId id) const { return IsLive(id) ? records_[id.slot].host.get() : nullptr; }

bool Scheduler::HasLiveRecords(const Object* host) const {
    const auto it = liveByHost_.find(host);
    return it != liveByHost_.end() && it->second > 0;
}

void Scheduler::Stop(RoutineId id) {
    if (!IsLive(id)) return;
    auto frame = records_[id.slot].outermost;
    FreeRecord(id.slot);
    // A frame that is running (it may be the caller) is destroyed once control is back here.
    if (resumeDepth_ > 0) {
        graveyard_.push_back(frame);
    } else {
        frame.destroy();
    }
}

void Scheduler::StopAllOf(const Object* host) {
    // Most objects that die or deactivate run no routine; they cost one lookup, not a scan.
    if (!host || !HasLiveRecords(host)) return;
    for (uint32_t slot = 1; slot < records_.size() && HasLiveRecords(host); ++slot) {
        const Record& r = records_[slot];
        if (r.live() && r.host.UncheckedPointer() == host) Stop({slot, r.generation});
    }
}

void Scheduler::FlushGraveyard() {
    while (!graveyard_.empty()) {
        auto frame = graveyard_.back();
        graveyard_.pop_back();
        frame.destroy();
    }
}

// Inlined into RunList: it runs once per waiting routine per pass.
[[gnu::always_inline]] inline Scheduler::Readiness Scheduler::Check(const Parked& entry, const WaitDetail* detail,
                                                                   bool testWait, bool fresh) const {
    if (entry.owner.slot && !IsLive(entry.owner)) return Readiness::Dropped;
    if (detail && detail->token && detail->token->IsCancellationRequested()) return Readiness::Canceled;
    if (!testWait) return Readiness::Ready;
    // Every wait is first tested on the frame after the one it was parked in.
    if (fresh) return Readiness::Wait;
    if (!detail) return Readiness::Ready;  // a plain wait without a token
    switch (detail->kind) {
        case WaitSpec::Kind::NextFrame:
        case WaitSpec::Kind::EndOfFrame:
        case WaitSpec::Kind::FixedStep: return Readiness::Ready;
        case WaitSpec::Kind::ScaledTime:
            return Time::timeAsDouble() + kTimeEpsilon >= detail->until ? Readiness::Ready : Readiness::Wait;
        case WaitSpec::Kind::RealTime:
            return Time::unscaledTimeAsDouble() + kTimeEpsilon >= detail->until ? Readiness::Ready
                                                                                 : Readiness::Wait;
        case WaitSpec::Kind::Until:
        case WaitSpec::Kind::While: return TestCondition(entry, *detail);
    }
    return Readiness::Wait;
}

Scheduler::Readiness Scheduler::TestCondition(const Parked& entry, const WaitDetail& detail) const {
    // A condition may reach into the host; a routine resumes only through Resume, which looks
    // at the host too.
    if (entry.owner.slot && HostGone(entry.owner)) return Readiness::HostGone;
    try {
        const bool holds = (*detail.predicate)();
        const bool done = detail.kind == WaitSpec::Kind::Until ? holds : !holds;
        return done ? Readiness::ConditionMet : Readiness::Wait;
    } catch (const std::exception& e) {
        Log::Error(std::string("a wait condition threw: ") + e.what());
        return Readiness::Canceled;
    }
}

void Scheduler::ResumeCanceled(std::coroutine_handle<> frame, RoutineId owner) {
    // A condition that threw may have stopped its routine or destroyed its host.
    if (owner.slot && !IsLive(owner)) return;
    if (owner.slot && HostGone(owner)) {
        Stop(owner);
        return;
    }
    resumedCanceled_ = true;
    ResumeChecked(frame);
}

void Scheduler::RunList(ParkList& list, bool checkReadiness) {
    // Entries parked while the list runs land in the emptied list and wait for its next run.
    // Those still waiting are packed to the front of the running copy, which then becomes the
    // list again, so that a frame reuses the two buffers instead of allocating.
    const int32_t now = Time::frameCount();
    const size_t firstFresh = list.FirstParkedIn(now);
    ParkList& running = scratch_;
    running.entries.clear();
    running.details.clear();
    running.entries.swap(list.entries);
    running.details.swap(list.details);
    list.SetNewest(INT32_MIN, 0);
    // Nothing that runs below touches the running copy, so its sizes and places hold.
    Parked* const entries = running.entries.data();
    WaitDetail* const details = running.details.data();
    const size_t count = running.entries.size();
    const size_t detailCount = running.details.size();
    size_t kept = 0, keptDetails = 0, nextDetail = 0;
    size_t keptBeforeFresh = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i == firstFresh) keptBeforeFresh = kept;
        const Parked& entry = entries[i];
        const WaitDetail* detail = nullptr;
        if (nextDetail < detailCount && details[nextDetail].entry == i) detail = &details[nextDetail++];
        switch (Check(entry, detail, checkReadiness, i >= firstFresh)) {
            case Readiness::Wait:
                if (detail) {
                    details[keptDetails] = *detail;
                    details[keptDetails++].entry = static_cast<uint32_t>(kept);
                }
                if (kept != i) entries[kept] = entry;
                ++kept;
                break;
            case Readiness::Dropped: break;
            case Readiness::HostGone: Stop(entry.owner); break;
            // Check found the routine live, and nothing has run since.
            case Readiness::Ready: ResumeLive(entry.frame, entry.owner); break;
            // A condition may have stopped its routine or destroyed its host (also when it threw).
            case Readiness::ConditionMet: Resume(entry.frame, entry.owner); break;
            case Readiness::Canceled: ResumeCanceled(entry.frame, entry.owner); break;
        }
    }
    // The kept entries of this frame, then those parked while the list ran, are the new tail.
    const bool freshKept = firstFresh < count && kept > keptBeforeFresh;
    if (freshKept) {
        running.SetNewest(now, keptBeforeFresh);
    } else if (!list.entries.empty()) {
        running.SetNewest(now, kept);
    } else {
        running.SetNewest(INT32_MIN, 0);
    }
    running.entries.resize(kept);
    running.details.resize(keptDetails);
    running.entries.insert(running.entries.end(), list.entries.begin(), list.entries.end());
    for (WaitDetail detail : list.details) {
        detail.entry += static_cast<uint32_t>(kept);
        running.details.push_back(detail);
    }
    std::swap(list, running);
    running.entries.clear();
    running.details.clear();
}

void Scheduler::RunFixedStep() { RunList(fixed_, false); }

void Scheduler::RunUpdatePhase() {
    // Delayed calls first, then waits; a call scheduled by a call runs at its own due time.
    // Cancelled calls are only marked while the pass runs and removed after it.
    if (!delayed_.empty()) {
        const double now = Time::timeAsDouble();
        const size_t count = delayed_.size();
        for (size_t i = 0; i < count; ++i) {
            DelayedCall& call = delayed_[i];
            if (!call.hostAddress) continue;
            if (!call.host) {
                call.hostAddress = nullptr;
                continue;
            }
            if (now + kTimeEpsilon < call.due) continue;
            Action<> action = call.action;
            if (call.repeatRate > 0) {
                call.due += call.repeatRate;
            } else {
                call.hostAddress = nullptr;  // done; removed below
            }
            try {
                action();
            } catch (const std::exception& e) {
                Log::Error(std::string("delayed call failed: ") + e.what());
            }
        }
        std::erase_if(delayed_, [](const DelayedCall& c) { return c.hostAddress == nullptr; });
    }
    RunList(update_, true);
}

void Scheduler::RunEndOfFrame() { RunList(endOfFrame_, false); }

void Scheduler::Invoke(Object* host, Action<> action, float delay, float repeatRate) {
    if (!host || !action) return;
    delayed_.push_back({host, host, std::move(action), Time::timeAsDouble() + std::max(0.f, delay),
                        repeatRate});
}

// Cancelling marks the calls; the next pass of delayed calls removes them, so a call that
// cancels others while the pass runs does not shift the ones still to come.
void Scheduler::CancelInvoke(const Object* host) {
    for (auto& c : delayed_)
        if (c.hostAddress == host) c.hostAddress = nullptr;
}

void Scheduler::CancelInvoke(const Object* host, const Action<>& action) {
    for (auto& c : delayed_)
        if (c.hostAddress == host && c.action == action) c.hostAddress = nullptr;
}

bool Scheduler::IsInvoking(const Object* host) const {
    return std::any_of(delayed_.begin(), delayed_.end(),
                       [&](const DelayedCall& c) { return c.hostAddress == host && c.host; });
}

bool Scheduler::IsInvoking(const Object* host, const Action<>& action) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& c) {
        return c.hostAddress == host && c.host && c.action == action;
    });
}

void Scheduler::Shutdown() {
    if (shuttingDown_) return;
    shuttingDown_ = true;
    // Routine chains first (their frames own nested children), then parked task frames; a task
    // frame destroyed before completing also destroys the frames awaiting it.
    for (uint32_t slot = 1; slot < records_.size(); ++slot)
        if (records_[slot].live()) Stop({slot, records_[slot].generation});
    FlushGraveyard();
    for (auto* list : {&update_, &endOfFrame_, &fixed_}) {
        ParkList parked;
        std::swap(parked, *list);
        for (auto& e : parked.entries)
            if (!e.owner.slot) e.frame.destroy();
    }
    delayed_.clear();
    shuttingDown_ = false;
}

}  // namespace engine
