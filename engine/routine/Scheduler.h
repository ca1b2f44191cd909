#pragma once
// Resumes suspended routines and tasks at their place in the frame. Routine chains are kept as
// records with a generation, so a stopped routine's pending waits are dropped, never resumed.

#include <coroutine>
#include <climits>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/app/Time.h"
#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/task/Cancellation.h"

namespace engine {

/// What a suspended routine or task waits for. It describes the wait only, so one spec can be
/// awaited again, or by several routines at once: each await counts from its own start.
struct WaitSpec {
    enum class Kind : uint8_t { NextFrame, ScaledTime, RealTime, Until, While, EndOfFrame, FixedStep };
    Kind kind = Kind::NextFrame;
    double seconds = 0;  ///< ScaledTime/RealTime: how long, on that clock, from when it is awaited
    std::function<bool()> predicate;  ///< Until/While, tested once per frame from the next frame on
};

/// Identity of a running routine chain; a default one (slot 0) means "a task, no record".
struct RoutineId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    friend bool operator==(const RoutineId&, const RoutineId&) = default;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The App's scheduler; throws std::logic_error when no App exists.
    static Scheduler& Current() {
        if (!current_) [[unlikely]]
            ThrowNoApp();
        return *current_;
    }

    /// Suspends a frame until the wait is over, or until the token (when given) is cancelled
    /// (then the frame's TakeCanceled() is true once). A frame of a stopped routine, or of one
    /// whose host is gone, is never resumed. The token is used in place, and so is the spec's
    /// predicate: they must live as long as the frame waits (an awaiter in the suspended frame
    /// does).
    void Park(std::coroutine_handle<> frame, RoutineId owner, const WaitSpec& wait,
              const CancellationToken* token = nullptr);
    /// Park for a wait without a condition; `seconds` is read by the time waits only.
    void Park(std::coroutine_handle<> frame, RoutineId owner, WaitSpec::Kind kind, double seconds,
              const CancellationToken* token) {
        if (owner.slot && !IsLive(owner)) [[unlikely]]
            return;  // a stopped routine parks nowhere; it is destroyed soon
        ParkList& list = ListFor(kind);
        list.Add({frame, owner});
        const bool timed = kind == WaitSpec::Kind::ScaledTime || kind == WaitSpec::Kind::RealTime;
        if (!timed && !token) return;
        WaitDetail detail{{}, token, static_cast<uint32_t>(list.entries.size() - 1), kind};
        if (kind == WaitSpec::Kind::ScaledTime) detail.until = Time::timeAsDouble() + seconds;
        if (kind == WaitSpec::Kind::RealTime) detail.until = Time::unscaledTimeAsDouble() + seconds;
        list.details.push_back(detail);
    }
    /// True once, in the await_resume of a frame the scheduler resumed because its wait was
    /// cancelled (its token fired, or its condition threw).
    [[nodiscard]] static bool TakeCanceled() { return std::exchange(resumedCanceled_, false); }

    // Routine records; made and freed once per routine, so kept inline.
    [[gnu::always_inline]] RoutineId CreateRecord(Object* host, std::coroutine_handle<> outermost) {
        if (!freeRecord_) [[unlikely]]
            AddRecord();
        const uint32_t slot = freeRecord_;
        Record& r = records_[slot];
        freeRecord_ = r.nextFree;
        r.outermost = outermost;
        r.host = host;
        ++r.generation;  // odd: live
        ++liveRecords_;
        ++LiveCountOf(host);
        return {slot, r.generation};
    }
    [[nodiscard]] bool IsLive(RoutineId id) const {
        // Ids are made live, with an odd generation, so an equal generation is a live record.
        return id.slot && id.slot < records_.size() && records_[id.slot].generation == id.generation;
    }
    [[nodiscard]] Object* HostOf(RoutineId id) const;
    /// Ends a chain whose outermost frame has finished; then the frame destroys itself. False
    /// when the chain was stopped meanwhile (its frame is the scheduler's to destroy).
    bool Finish(RoutineId id) {
        if (!IsLive(id)) return false;
        FreeRecord(id.slot);
        return true;
    }
    /// Stops a chain: destroyed now, or once the frame that is running returns.
    void Stop(RoutineId id);
    void StopAllOf(const Object* host);
    [[nodiscard]] size_t LiveRoutineCount() const { return liveRecords_; }

    /// Resumes a frame with the bookkeeping that lets a running routine stop itself safely; a
    /// routine whose host has died is stopped instead.
    void Resume(std::coroutine_handle<> frame, RoutineId owner) {
        if (owner.slot && !IsLive(owner)) return;
        ResumeLive(frame, owner);
    }
    /// Runs the first segment of a routine whose record was just made, on a host that is alive.
    void ResumeStarted(std::coroutine_handle<> frame) { ResumeChecked(frame); }

    // Delayed calls of behaviours (scaled time).
    void Invoke(Object* host, Action<> action, float delay, float repeatRate = -1.f);
    void CancelInvoke(const Object* host);
    void CancelInvoke(const Object* host, const Action<>& action);
    [[nodiscard]] bool IsInvoking(const Object* host) const;
    [[nodiscard]] bool IsInvoking(const Object* host, const Action<>& action) const;

    // Frame phases, called by the App in frame order.
    void RunFixedStep();
    void RunUpdatePhase();
    void RunEndOfFrame();
    /// Destroys every suspended frame (App teardown).
    void Shutdown();

    [[nodiscard]] size_t ParkedCount() const {
        return update_.entries.size() + endOfFrame_.entries.size() + fixed_.entries.size();
    }

private:
    // A pass reads every waiting entry, so an entry holds only what each one needs. What time
    // waits, conditions and tokens need besides is kept apart, in a list of its own in entry
    // order, for the entries that have it; a plain wait without a token has none.
    struct Parked {
        std::coroutine_handle<> frame;
        RoutineId owner;
    };
    struct WaitDetail {
        union {
            double until;                            // ScaledTime/RealTime: that clock's target
            const std::function<bool()>* predicate;  // Until/While: the awaiter's, in the frame
        };
        const CancellationToken* token;  // the awaiter's or the task's, or none
        uint32_t entry;                  // the index of its entry in the list
        WaitSpec::Kind kind;
    };
    // Entries are added in frame order, so those parked in the newest frame are the list's
    // tail: every wait is first tested on the frame after the one it was parked in.
    struct ParkList {
        std::vector<Parked> entries;
        std::vector<WaitDetail> details;
        int32_t newestFrame = INT32_MIN;  // the frame the last entry was parked in
        size_t newestFrom = 0;            // the first entry parked in newestFrame
        void Add(Parked entry) {
            const int32_t now = Time::frameCount();
            if (now != newestFrame) {
                newestFrame = now;
                newestFrom = entries.size();
            }
            entries.push_back(entry);
        }
        /// The first entry parked in `frame` or later; the size when there is none.
        [[nodiscard]] size_t FirstParkedIn(int32_t frame) const {
            return newestFrame >= frame ? newestFrom : entries.size();
        }
        void SetNewest(int32_t frame, size_t from) {
            newestFrame = frame;
            newestFrom = from;
        }
    };
    struct Record {
        std::coroutine_handle<> outermost;
        Ref<Object> host;  // unassigned for a routine without a host
        uint32_t generation = 0;  // odd while the routine runs
        uint32_t nextFree = 0;    // while free: the next free record, 0 for none
        [[nodiscard]] bool live() const { return generation & 1; }
    };
    struct DelayedCall {
        Ref<Object> host;
        const Object* hostAddress;
        Action<> action;
        double due;
        double repeatRate;
    };

    // ConditionMet is Ready after a condition ran, which may have stopped the routine.
    enum class Readiness { Wait, Ready, ConditionMet, Canceled, Dropped, HostGone };
    /// Whether the entry resumes now; with testWait false, only its owner and token count. The
    /// host is looked at before a condition is tested, and by Resume before any resume.
    /// `fresh`: parked in this frame.
    Readiness Check(const Parked& entry, const WaitDetail* detail, bool testWait, bool fresh) const;
    Readiness TestCondition(const Parked& entry, const WaitDetail& detail) const;
    /// A live routine whose host object has been destroyed.
    [[nodiscard]] bool HostGone(RoutineId id) const { return records_[id.slot].host.IsDestroyed(); }
    /// Resume of a frame whose routine (if any) is known to be live.
    [[gnu::always_inline]] void ResumeLive(std::coroutine_handle<> frame, RoutineId owner) {
        if (owner.slot && HostGone(owner)) [[unlikely]] {
            Stop(owner);
            return;
        }
        ResumeChecked(frame);
    }
    void ResumeChecked(std::coroutine_handle<> frame) {
        ++resumeDepth_;
        frame.resume();  // promises catch every exception, so resume never throws
        --resumeDepth_;
        if (resumeDepth_ == 0 && !graveyard_.empty()) [[unlikely]]
            FlushGraveyard();
    }
    /// Resume of a frame whose wait was cancelled: its awaiter throws.
    void ResumeCanceled(std::coroutine_handle<> frame, RoutineId owner);
    void RunList(ParkList& list, bool checkReadiness);
    ParkList& ListFor(WaitSpec::Kind kind) {
        if (kind == WaitSpec::Kind::EndOfFrame) return endOfFrame_;
        if (kind == WaitSpec::Kind::FixedStep) return fixed_;
        return update_;
    }
    /// Makes one more free record.
    void AddRecord();
    void FreeRecord(uint32_t slot) {
        Record& r = records_[slot];
        --LiveCountOf(r.host.UncheckedPointer());  // every live record counted once on its host
        ++r.generation;
        r.outermost = {};
        r.host = nullptr;
        --liveRecords_;
        r.nextFree = freeRecord_;
        freeRecord_ = slot;
    }
    [[nodiscard]] bool HasLiveRecords(const Object* host) const;
    void FlushGraveyard();
    /// The live-record count of a host, made 0 when it has none. Only the last host used keeps
    /// a count of 0, so that a host whose routines end each frame is not dropped and re-added.
    uint32_t& LiveCountOf(const Object* host) {
        if (lastHostCount_ && lastHost_ == host) return *lastHostCount_;
        return FindLiveCount(host);
    }
    uint32_t& FindLiveCount(const Object* host);
    [[noreturn]] static void ThrowNoApp();

    inline static Scheduler* current_ = nullptr;
    // Set just before a cancelled wait's frame resumes, taken by its awaiter's await_resume,
    // which is the first thing the frame runs.
    inline static bool resumedCanceled_ = false;

    ParkList update_, endOfFrame_, fixed_;
    ParkList scratch_;  // the list being run; the phases never run inside each other
    std::vector<Record> records_;
    uint32_t freeRecord_ = 0;  // the first of the free records' list; 0 when there is none
    std::vector<std::coroutine_handle<>> graveyard_;
    std::vector<DelayedCall> delayed_;
    size_t liveRecords_ = 0;
    std::unordered_map<const Object*, uint32_t> liveByHost_;  // live records per host
    // Routines start and end in runs on one host: the last count used, saving a hash lookup.
    const Object* lastHost_ = nullptr;
    uint32_t* lastHostCount_ = nullptr;
    int resumeDepth_ = 0;
    bool shuttingDown_ = false;
};

}  // namespace engine
