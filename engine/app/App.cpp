#include "engine/app/App.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/events/EventSystem.h"
#include "engine/math/Random.h"
#include "engine/object/ObjectWorld.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DeviceIdentity.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {
App* current = nullptr;
}  // namespace

App::App(AppConfig config) : config_(std::move(config)) {
    if (current) throw std::logic_error("an App is already running");
    Statics::ResetAll();
    Time::Reset();
    current = this;

    if (config_.dataFolder.empty()) config_.dataFolder = DefaultDataFolder();
    std::error_code error;
    std::filesystem::create_directories(config_.dataFolder, error);
    if (const size_t removed = RemoveInterruptedWrites(config_.dataFolder); removed > 0)
        Log::Info("removed " + std::to_string(removed) + " temporary files left by interrupted saves");
    Application::s = {};
    Application::s.persistentDataPath = config_.dataFolder.string();
    Application::s.deviceUniqueIdentifier = LoadOrCreateDeviceId(config_.dataFolder);
    Application::s.systemLanguage = config_.systemLanguage;
    Screen::SetResolution(config_.screenWidth, config_.screenHeight);
    Screen::SetDpi(config_.dpi);
    if (config_.safeArea.width > 0 && config_.safeArea.height > 0) Screen::SetSafeArea(config_.safeArea);
    Random::InitState(config_.seed);

    scheduler_ = std::make_unique<Scheduler>();
    scenes_ = std::make_unique<SceneSystem>();
    world_ = std::make_unique<ObjectWorld>(*scenes_);
    if (!Prefs::Open(config_.dataFolder)) {
        // The game needs a store to run; what it writes this run is then not kept.
        Log::Error("Prefs: the preferences are kept in memory only for this run");
        Prefs::OpenInMemory();
    }
    // Pointer events reach UI and colliders from the first frame, as in a scene with an event system.
    Service<EventSystem>();
}

App::~App() {
    world_->SendApplicationQuit();
    scenes_->DestroyAll();
    scheduler_->Shutdown();
    hooks_.clear();
    hooksPerPhase_ = {};
    // Newest first, and out of the index before it dies, so an older service's destructor never
    // finds a newer one that is already gone.
    while (!services_.empty()) {
        AppService* service = services_.back().get();
        std::replace(serviceSlots_.begin(), serviceSlots_.end(), service, static_cast<AppService*>(nullptr));
        services_.pop_back();
    }
    Prefs::Close(true);
    world_.reset();
    scenes_.reset();
    scheduler_.reset();
    current = nullptr;
}

App& App::Current() {
    if (!current) throw std::logic_error("no App is running");
    return *current;
}

App* App::TryCurrent() { return current; }

size_t App::NextServiceSlot() {
    static size_t next = 0;
    return next++;
}

App::HookId App::AddHook(FramePhase phase, int order, std::function<void()> callback) {
    const HookId id = nextHookId_++;
    Hook hook{id, phase, order, std::make_shared<const std::function<void()>>(std::move(callback))};
    auto at = std::upper_bound(hooks_.begin(), hooks_.end(), hook, [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    hooks_.insert(at, std::move(hook));
    ++hooksPerPhase_[static_cast<size_t>(phase)];
    return id;
}

void App::RemoveHook(HookId id) {
    const auto it =
        std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
    if (it == hooks_.end()) return;
    --hooksPerPhase_[static_cast<size_t>(it->phase)];
    if (hookRuns_ > 0) removedHooks_.push_back(std::move(it->callback));
    hooks_.erase(it);
}

void App::RunHooks(FramePhase phase) {
    if (hooksPerPhase_[static_cast<size_t>(phase)] == 0) return;
    struct Run {
        App& app;
        explicit Run(App& a) : app(a) { ++app.hookRuns_; }
        ~Run() {
            // Moved out first: a callback's captures may remove other hooks as they die.
            if (--app.hookRuns_ == 0) std::vector<std::shared_ptr<const std::function<void()>>>().swap(app.removedHooks_);
        }
    } run(*this);
    // A hook may add or remove hooks; walk by id so the list can change under us.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase) continue;
        const HookId id = hooks_[i].id;
        const std::function<void()>& callback = *hooks_[i].callback;
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("frame hook: ") + e.what());
        } catch (...) {
            Log::Error("frame hook: unknown exception");
        }
        if (i < hooks_.size() && hooks_[i].id != id) {
            auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
            i = it == hooks_.end() ? i - 1 : static_cast<size_t>(it - hooks_.begin());
        }
    }
}

void App::Step(double seconds) {
    // 1. time: a long frame moves scaled time on by maximumDeltaTime at most, so that a stall
    // does not throw the game ahead; unscaled time is the clock's
    auto& t = Time::s;
    t.unscaledDeltaTime = seconds;
    t.deltaTime = std::min<double>(seconds, t.maximumDeltaTime) * t.timeScale;
    t.unscaledTime += seconds;
    t.time += t.deltaTime;
    ++t.frameCount;

    // 2. input
    RunHooks(FramePhase::Input);

    // 3. Start, so that a new behaviour has started before its first FixedUpdate
    world_->RunStarts();

    // 4. fixed steps over the frame's scaled time; inside them the clocks are the fixed step's
    fixedAccumulator_ += t.deltaTime;
    const double frameTime = t.time;
    const double frameDelta = t.deltaTime;
    while (t.fixedDeltaTime > 0 && fixedAccumulator_ + 1e-7 >= t.fixedDeltaTime) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.time = t.fixedTime;
        t.deltaTime = t.fixedDeltaTime;
        world_->RunFixedUpdates();
        RunHooks(FramePhase::FixedStep);
        scheduler_->RunFixedStep();
    }
    t.time = frameTime;
    t.deltaTime = frameDelta;

    // 5. pointer events; 6. Start of what they and the fixed steps made, then Update
    RunHooks(FramePhase::PointerEvents);
    world_->RunStarts();
    world_->RunUpdates();

    // 7. routines, tasks and delayed calls
    scheduler_->RunUpdatePhase();

    // 8. tweens, animators, skeletons, particles, audio
    RunHooks(FramePhase::Animate);

    // 9. LateUpdate
    world_->RunLateUpdates();

    // 10. rendering, when a target asked for it
    if (renderRequested) {
        RunHooks(FramePhase::Render);
        renderRequested = false;
    }

    // 11. end of frame: routines, destruction, scene loads
    scheduler_->RunEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    world_->ProcessPendingDestroys();
    scenes_->ProcessOperations();
}

void App::RunRealtime() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!Application::quitRequested()) {
        const int fps = Application::targetFrameRate();
        if (fps > 0) {
            const auto frameEnd = last + std::chrono::duration<double>(1.0 / fps);
            std::this_thread::sleep_until(frameEnd);
        }
        const auto now = Clock::now();
        Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

}  // namespace engine
