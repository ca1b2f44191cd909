#include "app/PlayCommand.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/DataFolder.h"
#include "content/ContentNames.h"
#include "content/RegisterAll.h"
#include "content/rooms/LevelTestRoom.h"
#include "core/data/GameData.h"
#include "core/level/LevelRoomBase.h"
#include "core/startup/SceneLoader.h"
#include "engine/app/App.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DeviceIdentity.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupLevelCompleted.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;
/// Simulated seconds a milestone may take before the run counts as stuck.
constexpr double kMilestoneTimeout = 30.0;

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

// Steps the App on the simulated clock and reports when the game reaches what it waits for.
class Runner {
public:
    Runner(engine::App& app, std::ostream& err, bool realtime)
        : app_(app), err_(err), realtime_(realtime), start_(std::chrono::steady_clock::now()) {}

    [[nodiscard]] double now() const { return now_; }
    void Step() {
        app_.Step(kFrame);
        now_ += kFrame;
        // Frames stay of equal length either way, so a run plays the same with or without pacing.
        if (realtime_) std::this_thread::sleep_until(start_ + std::chrono::duration<double>(now_));
    }
    /// Steps until `reached` holds; false (one line on err) when it does not within the timeout.
    bool Until(const std::function<bool()>& reached, const std::string& what) {
        const double deadline = now_ + kMilestoneTimeout;
        while (!reached()) {
            if (now_ >= deadline) {
                err_ << "roomsort: " << what << " not reached after " << Seconds(kMilestoneTimeout) << " s\n";
                return false;
            }
            Step();
        }
        return true;
    }

private:
    engine::App& app_;
    std::ostream& err_;
    bool realtime_;
    std::chrono::steady_clock::time_point start_;
    double now_ = 0;
};

// Writes the screen as `<folder>/<name>.png` when screenshots were asked for.
bool Screenshot(const PlayOptions& options, const std::string& name, std::ostream& out, std::ostream& err) {
    if (options.screenshots.empty()) return true;
    const std::filesystem::path path = std::filesystem::path(options.screenshots) / (name + ".png");
    std::string problem;
    if (!engine::WritePng(path, engine::RenderSystem::Current().Capture(), &problem)) {
        err << "roomsort: cannot write " << path.string() << ": " << problem << "\n";
        return false;
    }
    out << "screenshot: " << path.string() << "\n";
    return true;
}

bool LoadingScreenShown() { return SceneLoader::ins && SceneLoader::ins->gobLoading->activeSelf(); }

bool SceneLoaded(const char* name) { return engine::SceneManager::GetSceneByName(name).isLoaded(); }

bool RoomReady() { return LevelRoomBase::instance && LevelRoomBase::instance->gameState().state == GameState::ReadyPlay; }

/// Waits for a scene that SceneLoader brings in: the screen up, the scene, the screen down.
bool ThroughLoadingScreen(Runner& run, const char* scene, std::ostream& out) {
    if (!run.Until(LoadingScreenShown, "the loading screen")) return false;
    const double shownAt = run.now();
    out << "loading screen: shown at " << Seconds(shownAt) << " s\n";
    if (!run.Until([scene] { return SceneLoaded(scene); }, std::string("the scene ") + scene)) return false;
    out << "scene: " << scene << " at " << Seconds(run.now()) << " s\n";
    if (!run.Until([] { return !LoadingScreenShown(); }, "the end of the loading screen")) return false;
    out << "loading screen: hidden after " << Seconds(run.now() - shownAt) << " s\n";
    return true;
}

bool WinPopupShown() {
    const DialogCanvas* host = DialogCanvas::Instance.get();
    if (!host || host->isBlockBack || host->stackDialogs.empty()) return false;
    const engine::Ref<PopupBase>& top = host->stackDialogs.back();
    return top && dynamic_cast<const PopupLevelCompleted*>(top.get()) != nullptr;
}

// Taps each object of the test room as a player would, then waits for the win popup.
bool PlayTestRoom(Runner& run, const PlayOptions& options, std::ostream& out, std::ostream& err) {
    const int32_t starsBefore = GameData::GetCurrencyCount(CurrencyType::Star);
    content::PlayTestRoom();
    if (!ThroughLoadingScreen(run, content::kTestRoomScene, out)) return false;
    if (!run.Until(RoomReady, "the test room's ReadyPlay")) return false;
    auto* room = dynamic_cast<content::LevelTestRoom*>(LevelRoomBase::instance.get());
    if (!room) return false;
    engine::InputDriver& input = engine::InputDriver::Current();
    for (const auto& item : room->items) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(item->transform()->position());
        input.Tap({screen.x, screen.y});
        if (!run.Until([&input] { return input.Idle(); }, "the end of a tap")) return false;
        run.Step();
    }
    if (!run.Until(WinPopupShown, "the level-complete popup")) return false;
    const int32_t stars = GameData::GetCurrencyCount(CurrencyType::Star) - starsBefore;
    const int32_t gold = GameData::GetCurrencyCount(CurrencyType::Gold);
    char line[128];
    std::snprintf(line, sizeof line, "level %s: stars %d, gold %d, time %.1f s\n", content::kTestRoomScene, stars, gold,
                  static_cast<double>(room->gameState().duration));
    out << line;
    return Screenshot(options, content::kTestRoomScene, out, err);
}

}  // namespace

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err,
            const std::function<void()>& beforeFirstScene) {
    const bool testRoom = options.scene == content::kTestRoomScene;
    if (!options.scene.empty() && options.scene != content::kMenuScene && !testRoom) {
        err << "roomsort: unknown scene '" << options.scene << "' (play knows " << content::kMenuScene << " and "
            << content::kTestRoomScene << ")\n";
        return 2;
    }
    // The default folder is checked like a chosen one: a run that can save nothing must not start.
    const std::string dataFolder =
        options.dataFolder.empty() ? engine::DefaultDataFolder().string() : options.dataFolder;
    if (const std::string problem = CheckDataFolder(dataFolder); !problem.empty()) {
        err << "roomsort: cannot use data folder '" << dataFolder << "': " << problem << "\n";
        return 2;
    }
    if (!options.screenshots.empty()) {
        if (const std::string problem = CheckDataFolder(options.screenshots); !problem.empty()) {
            err << "roomsort: cannot use screenshot folder '" << options.screenshots << "': " << problem << "\n";
            return 2;
        }
    }

    engine::AppConfig config;
    config.dataFolder = dataFolder;
    config.seed = options.seed;
    engine::App app(config);
    content::RegisterAll(app);
    if (beforeFirstScene) beforeFirstScene();
    engine::SceneManager::LoadScene(content::kFirstScene);
    Runner run(app, err, options.realtime);
    run.Step();
    out << "start: scene " << content::kFirstScene << "\n";

    if (!run.Until([] { return GameData::ins && GameData::ins->isDataAvail(); }, "the player data")) return 1;
    out << "data: ready, session " << GameData::ins->GetSession() << "\n";
    if (!ThroughLoadingScreen(run, content::kMenuScene, out)) return 1;
    if (!run.Until([] { return SceneLoaded(content::kHomeRoomScene) && RoomReady(); }, "the home room")) return 1;
    out << "menu: up at " << Seconds(run.now()) << " s\n";
    if (!Screenshot(options, content::kMenuScene, out, err)) return 1;
    if (testRoom && !PlayTestRoom(run, options, out, err)) return 1;
    return 0;
}

}  // namespace game
