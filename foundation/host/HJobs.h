#pragma once
// The foundation library's bootstrap and its deferred-job host on "[HEvent]".

#include <deque>
#include <string>
#include <utility>

#include "engine/app/App.h"
#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "foundation/host/Jobs.h"

namespace game {

class HJobs : public engine::Behaviour {
public:
    /// Makes the main-loop host, starts the release of assets at scene unload, makes the job host
    /// and caches the data folder and device identifier; later calls do nothing. Main thread only.
    static void Init();

    /// Queues a job that runs `excute` and then `callback` at the end of this frame.
    static void PushJob(engine::Action<> excute, engine::Action<> callback);
    static void PushJob(engine::Action<> excute) { PushJob(std::move(excute), &HJobs::BlankFunc); }
    static void BlankFunc() {}

    static inline bool isInited = false;
    /// Read once from the platform by Init; empty before.
    static inline std::string persistentDataPath;
    static inline std::string deviceUniqueIdentifier;

    void Awake() override;
    void OnDestroy() override;

private:
    void RunJobs();

    // Each job travels with its own callback, so a failing job cannot shift later callbacks.
    static inline std::deque<std::pair<Job, engine::Action<>>> jobHandles;

    static inline engine::StaticReset isInitedReset{isInited};
    static inline engine::StaticReset persistentDataPathReset{persistentDataPath};
    static inline engine::StaticReset deviceUniqueIdentifierReset{deviceUniqueIdentifier};
    static const bool jobHandlesReset;

    engine::App::HookId endOfFrameHook_ = 0;
};

}  // namespace game
