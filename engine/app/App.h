#pragma once
// The App owns the world and runs its frames (see docs/engine.md for the frame order). Only one
// App exists at a time; creating one resets every class-wide field of the engine and the game.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/math/Rect.h"

namespace engine {

class ObjectWorld;
class Scheduler;
class SceneSystem;

struct AppConfig {
    /// Where preferences, save files and the device identifier live; empty means the default.
    std::filesystem::path dataFolder;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 420;
    /// Empty means the whole screen.
    Rect safeArea{0, 0, 0, 0};
    SystemLanguage systemLanguage = SystemLanguage::English;
    uint32_t seed = 12345;
};

/// Points of the frame where engine systems (input, physics, tweens, rendering, ...) run.
enum class FramePhase { Input, FixedStep, PointerEvents, Animate, Render, EndOfFrame };

/// A system owned by the App, made on first use and destroyed with it, newest first.
class AppService {
public:
    virtual ~AppService() = default;
};

class App {
public:
    explicit App(AppConfig config = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// The running App; throws std::logic_error when there is none.
    static App& Current();
    [[nodiscard]] static App* TryCurrent();

    /// Runs one frame of `seconds` of unscaled time on the simulated clock.
    void Step(double seconds);
    /// Runs frames on the real clock, at the target frame rate, until Application::Quit.
    void RunRealtime();

    ObjectWorld& world() { return *world_; }
    SceneSystem& scenes() { return *scenes_; }
    Scheduler& scheduler() { return *scheduler_; }
    [[nodiscard]] const AppConfig& config() const { return config_; }

    /// The App's instance of a service type, made on first use.
    template <typename T>
    T& Service() {
        const size_t slot = ServiceSlot<T>();
        if (slot < serviceSlots_.size() && serviceSlots_[slot]) return static_cast<T&>(*serviceSlots_[slot]);
        auto service = std::make_unique<T>();
        T& ref = *service;
        if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
        serviceSlots_[slot] = service.get();
        services_.push_back(std::move(service));
        return ref;
    }
    template <typename T>
    [[nodiscard]] T* FindService() {
        const size_t slot = ServiceSlot<T>();
        return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot]) : nullptr;
    }

    using HookId = uint64_t;
    /// Runs the callback at its phase of every frame; lower order runs first within a phase.
    HookId AddHook(FramePhase phase, int order, std::function<void()> callback);
    void RemoveHook(HookId id);

    /// Set by a render target that wants the Render phase this frame.
    bool renderRequested = false;

private:
    void RunHooks(FramePhase phase);
    // Services are found by a number given to each service type on first use, since systems look
    // theirs up several times a frame and hashing a type's name each time showed in profiles.
    static size_t NextServiceSlot();
    template <typename T>
    static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }

    struct Hook {
        HookId id;
        FramePhase phase;
        int order;
        // Apart from the list, so that the list may grow under a running hook.
        std::shared_ptr<const std::function<void()>> callback;
    };

    AppConfig config_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<SceneSystem> scenes_;
    std::unique_ptr<ObjectWorld> world_;
    std::vector<std::unique_ptr<AppService>> services_;
    std::vector<AppService*> serviceSlots_;  // by ServiceSlot<T>(); null when not made or gone
    std::vector<Hook> hooks_;
    // A hook removed while hooks run (itself, say) is kept here until the outermost run ends,
    // so that none is destroyed mid-call and a run need not hold a reference per call.
    std::vector<std::shared_ptr<const std::function<void()>>> removedHooks_;
    int hookRuns_ = 0;
    // Hooks per phase, so that a phase nobody joined costs the frame one test.
    std::array<int, static_cast<size_t>(FramePhase::EndOfFrame) + 1> hooksPerPhase_{};
    HookId nextHookId_ = 1;
    double fixedAccumulator_ = 0;
};

}  // namespace engine
