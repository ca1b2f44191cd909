#include "foundation/host/HJobs.h"

#include <functional>

#include "engine/app/Application.h"
#include "engine/object/GameObject.h"
#include "foundation/assets/HAddressable.h"
#include "foundation/host/HEvent.h"
#include "platform/core/MainThreadDispatcher.h"

namespace game {

// Jobs own move-only job objects, so the queue is emptied by hand instead of copied back.
const bool HJobs::jobHandlesReset = (engine::Statics::Register([] { jobHandles.clear(); }), true);

void HJobs::Init() {
    if (isInited) return;
    HEvent::Init();
    HAddressable::Init();
    engine::GameObject::Create("[HEvent]")->AddComponent<HJobs>();
    jobHandles.clear();
    persistentDataPath = engine::Application::persistentDataPath();
    deviceUniqueIdentifier = engine::Application::deviceUniqueIdentifier();
    // Answers of the phone's services that arrive on other threads reach the game only through
    // the one-time queue, the one operation of the library that other threads may call.
    platform::MainThreadDispatcher::SetHook(
        [](std::function<void()> action) { HEvent::AddActionLastFrameOneTime(engine::Action<>(std::move(action))); });
    isInited = true;
}

void HJobs::PushJob(engine::Action<> excute, engine::Action<> callback) {
    jobHandles.emplace_back(Job{std::make_unique<JobTemplate>(std::move(excute))}, std::move(callback));
}

void HJobs::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    endOfFrameHook_ = engine::App::Current().AddHook(engine::FramePhase::EndOfFrame, 0, [this] { RunJobs(); });
}

void HJobs::OnDestroy() {
    if (auto* app = engine::App::TryCurrent()) app->RemoveHook(endOfFrameHook_);
}

void HJobs::RunJobs() {
    while (!jobHandles.empty()) {
        // Taken out before it runs: a failing job ends this frame's run and takes its own
        // callback with it; the next job runs next frame with its own.
        auto [job, callback] = std::move(jobHandles.front());
        jobHandles.pop_front();
        job.Execute();
        if (callback) callback();
    }
}

}  // namespace game
