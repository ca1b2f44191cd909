#pragma once
// The hidden main-loop host and the game's event bus. Plain classes get a per-frame list, a
// per-second list on scaled time, an end-of-frame list, a one-time queue drained one action per
// frame, and a host for their routines; all lists are class-wide, so they outlive any one host.

#include <any>
#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

class HEvent : public engine::Behaviour {
public:
    /// A bus handler. The arguments array belongs to the publisher and lives for the call only;
    /// handlers read it and never keep a reference to it.
    using Event = engine::Action<const std::vector<std::any>&>;
    using EventList = engine::MulticastAction<const std::vector<std::any>&>;
    using ActionList = engine::MulticastAction<>;

    /// Makes the host on "[HTimer]" unless a live one exists. Main thread only.
    static void Init();

    static void AddActionPerFrame(engine::Action<> action);
    static void RemoveActionPerFrame(const engine::Action<>& action);
    /// Ticks at most once per frame, once a second of scaled time has gathered.
    static void AddActionPerSecond(engine::Action<> action);
    static void RemoveActionPerSecond(const engine::Action<>& action);
    static void AddActionLastFrame(engine::Action<> action);
    static void RemoveActionLastFrame(const engine::Action<>& action);
    /// The one operation any thread may call; the action runs on the main thread at the end of a
    /// later frame, one queued action per frame, oldest first.
    static void AddActionLastFrameOneTime(engine::Action<> action);

    static void AddListener(std::string_view eventName, Event act);
    static void RemoveListener(std::string_view eventName, const Event& act);
    /// Calls the event's handlers now, in subscription order; a failing handler stops the rest
    /// and the failure reaches the caller.
    static void Invoke(std::string_view eventName, const std::vector<std::any>& args = {});

    /// Runs the routine on the host, so that it outlives whoever started it.
    static engine::Coroutine CallStartCoroutine(engine::Routine routine);
    static void CallStopCoroutine(const engine::Coroutine& routine);

    // Instance forms of the two above, on this very host.
    engine::Coroutine StartCoroutineOnHost(engine::Routine routine) { return StartCoroutine(std::move(routine)); }
    void StopCoroutineOnHost(const engine::Coroutine& routine) { StopCoroutine(routine); }

    /// The current host; null before the first use or after it was destroyed.
    [[nodiscard]] static HEvent* host() { return _this.get(); }

    // Per host.
    bool isActive = false;
    /// Scaled seconds gathered toward the next per-second tick.
    float fTimeOneSecond = 0;
    /// Seconds per tick: 0 until the host's first frame, then 1.
    int32_t iOnceTime = 0;

    // Class-wide lists; each holds one empty entry from the first host on.
    static inline ActionList actionPerFrame;
    static inline ActionList actionPerSecond;
    static inline ActionList actionLastUpdate;
    static inline EventList evtSceneLoad;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using EventMap = std::unordered_map<std::string, EventList, NameHash, std::equal_to<>>;

    static void Nothing() {}
    static void NothingWithArgs(const std::vector<std::any>&) {}
    static bool OnMainThread() { return std::this_thread::get_id() == mainThread.load(); }
    void EndOfFrame();
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

    static inline engine::Ref<HEvent> _this;
    static inline EventMap dictEvent;
    static inline std::mutex oneTimeLock;
    static inline std::deque<engine::Action<>> actionLastUpdateOneTime;
    // The thread that made the current App: the main thread.
    static inline std::atomic<std::thread::id> mainThread;

    static inline engine::StaticReset thisReset{_this};
    static inline engine::StaticReset actionPerFrameReset{actionPerFrame};
    static inline engine::StaticReset actionPerSecondReset{actionPerSecond};
    static inline engine::StaticReset actionLastUpdateReset{actionLastUpdate};
    static inline engine::StaticReset evtSceneLoadReset{evtSceneLoad};
    static inline engine::StaticReset dictEventReset{dictEvent};
    static const bool queueAndThreadReset;

    engine::App::HookId endOfFrameHook_ = 0;
};

}  // namespace game
