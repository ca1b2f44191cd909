#pragma once
// The App owns the world and runs its frames (see docs/engine.md for the frame order). Only one
// App exists at a time; creating one resets every class-wide field of the engine and the game.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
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
        const std::type_index key(typeid(T));
        if (auto it = serviceIndex_.find(key); it != serviceIndex_.end()) return static_cast<T&>(*it->second);
        auto service = std::make_unique<T>();
        T& ref = *service;
        serviceIndex_.emplace(key, service.get());
        services_.push_back(std::move(service));
        return ref;
    }
    template <typename T>
    [[nodiscard]] T* FindService() {
        auto it = serviceIndex_.find(std::type_index(typeid(T)));
        return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    using HookId = uint64_t;
    /// Runs the callback at its phase of every frame; lower order runs first within a phase.
    HookId AddHook(FramePhase phase, int order, std::function<void()> callback);
    void RemoveHook(HookId id);

    /// Set by a render target that wants the Render phase this frame.
    bool renderRequested = false;

private:
    void RunHooks(FramePhase phase);

    struct Hook {
        HookId id;
        FramePhase phase;
        int order;
        std::function<void()> callback;
    };

    AppConfig config_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<SceneSystem> scenes_;
    std::unique_ptr<ObjectWorld> world_;
    std::vector<std::unique_ptr<AppService>> services_;
    std::unordered_map<std::type_index, AppService*> serviceIndex_;
    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;
    double fixedAccumulator_ = 0;
};

}  // namespace engine
