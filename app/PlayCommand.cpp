#include "app/PlayCommand.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "app/DataFolder.h"
#include "app/Milestones.h"
#include "app/Version.h"
#include "app/autoplay/Autoplayer.h"
#include "content/ContentNames.h"
#include "content/RegisterAll.h"
#include "content/rooms/MapRooms.h"
#include "content/rooms/OffMapRooms.h"
#include "core/data/GameData.h"
#include "core/level/LevelRoomBase.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "frameworks/home/Leve495.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupLevelCompleted.h"
#include "ui/popups/PopupNewBooster.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;
/// Simulated seconds a milestone may take before the run counts as stuck.
constexpr double kMilestoneTimeout = 30.0;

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

// A level of the map may first show the popup of a booster it unlocks; a player claims it.
void ClaimNewBooster() {
    const DialogCanvas* host = DialogCanvas::Instance.get();
    if (!host || host->isBlockBack || host->stackDialogs.empty()) return;
    const auto* popup = dynamic_cast<const PopupNewBooster*>(host->stackDialogs.back().get());
    engine::InputDriver& input = engine::InputDriver::Current();
    if (!popup || !popup->buttonPopupNewBooster.rectButtonClaim || !input.Idle() || input.AnyFingerDown()) return;
    // An overlay canvas's world units are screen pixels.
    const engine::Vector3 at = popup->buttonPopupNewBooster.rectButtonClaim->position();
    input.Tap({at.x, at.y});
}

/// Simulated seconds a room may take before the run counts it as stuck.
constexpr double kRoomTimeout = 900.0;

// Lets the autoplayer play the running room through touches until `won` holds, a time-out, a
// loss or the time limit of a room; then one result line. True when won.
bool PlayToTheEnd(Runner& run, const PlayOptions& options, const std::string& scene, const std::function<bool()>& won,
                  std::ostream& out) {
    const int32_t starsBefore = GameData::GetCurrencyCount(CurrencyType::Star);
    autoplay::Autoplayer player(options.seed);
    const double deadline = run.now() + kRoomTimeout;
    std::string lost;
    while (!won()) {
        ClaimNewBooster();
        player.Frame();
        const LevelRoomBase* room = LevelRoomBase::instance.get();
        lost = RoomLost();
        if (lost.empty() && run.now() >= deadline) lost = "stuck";
        else if (lost.empty() && room && !player.Current() && room->gameState().state == GameState::ReadyPlay)
            lost = "no strategy plays it";
        if (!lost.empty()) break;
        run.Step();
    }
    out << RoomResultLine(scene, lost, GameData::GetCurrencyCount(CurrencyType::Star) - starsBefore) << "\n";
    return lost.empty();
}

bool WinPopupOpen() {
    const DialogCanvas* host = DialogCanvas::Instance.get();
    if (!host) return false;
    for (const engine::Ref<PopupBase>& popup : host->stackDialogs)
        if (popup && dynamic_cast<const PopupLevelCompleted*>(popup.get())) return true;
    return false;
}

// Lets the autoplayer answer the level-complete popup until a claim has closed it; one line with
// the gold the popup paid (a gift box's gold included).
bool ClaimTheWin(Runner& run, const PlayOptions& options, std::ostream& out, std::ostream& err) {
    const int32_t goldBefore = GameData::GetCurrencyCount(CurrencyType::Gold);
    autoplay::Autoplayer player(options.seed);
    const double deadline = run.now() + kMilestoneTimeout;
    while (WinPopupOpen()) {
        if (run.now() >= deadline) {
            err << "roomsort: the claim of the win not made after " << Seconds(kMilestoneTimeout) << " s\n";
            return false;
        }
        player.Frame();
        run.Step();
    }
    out << "claim: gold +" << GameData::GetCurrencyCount(CurrencyType::Gold) - goldBefore << ", gold "
        << GameData::GetCurrencyCount(CurrencyType::Gold) << "\n";
    return true;
}

// Starts the chosen room, plays it to its win popup and claims the win.
bool PlayRoom(Runner& run, const PlayOptions& options, std::ostream& out, std::ostream& err) {
    std::string problem;
    if (!StartChosenRoom(options.scene, problem)) {
        err << "roomsort: " << problem << "\n";
        return false;
    }
    if (!ThroughLoadingScreen(run, options.scene.c_str(), out)) return false;
    if (!PlayToTheEnd(run, options, options.scene, WinPopupShown, out)) return false;
    if (!Screenshot(options, options.scene, out, err)) return false;
    return ClaimTheWin(run, options, out, err);
}

}  // namespace

void StartTheGame(engine::App& app, const std::function<void()>& beforeFirstScene) {
    // The game is a phone game: the run is the Android build, whose analytics fire and whose
    // connectivity check asks the phone's reachability rather than the web.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    content::RegisterAll(app);
    if (beforeFirstScene) beforeFirstScene();
    engine::SceneManager::LoadScene(content::kFirstScene);
}

bool PlayCanPlay(const std::string& scene) {
    if (scene.empty() || scene == content::kMenuScene || content::IsOffMapRoom(scene)) return true;
    engine::SceneSystem registry;
    content::RegisterScenes(registry);
    return content::MapLevelOfScene(scene, &registry).has_value();
}

bool IsRoomChoice(const std::string& scene) { return !scene.empty() && scene != content::kMenuScene; }

bool StartChosenRoom(const std::string& scene, std::string& problem) {
    if (content::IsOffMapRoom(scene)) {
        content::PlayRoomOffTheMap(scene.c_str());
        return true;
    }
    // The map that counts is the one the game now runs on, which a cached fetch may have changed.
    const std::optional<int32_t> level = content::MapLevelOfScene(scene);
    if (!level) {
        problem = "the level map of this data folder has no room '" + scene + "'";
        return false;
    }
    content::PlayRoomOnTheMap(*level);
    return true;
}

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err,
            const std::function<void()>& beforeFirstScene) {
    if (!PlayCanPlay(options.scene)) {
        err << "roomsort: " << SceneNotPlayable("play", options.scene) << "\n";
        return 2;
    }
    const std::string dataFolder = UsableDataFolder(options.dataFolder, err);
    if (dataFolder.empty()) return 2;
    if (!options.screenshots.empty()) {
        if (const std::string problem = CheckDataFolder(options.screenshots); !problem.empty()) {
            err << "roomsort: cannot use screenshot folder '" << options.screenshots << "': " << problem << "\n";
            return 2;
        }
    }
    const engine::LogFile log(std::filesystem::path(dataFolder) / kLogFileName, options.verbose);
    ReportLogProblem(log, err);
    engine::Log::Info(std::string("roomsort ") + kVersion + ": play, data folder " + dataFolder + ", seed " +
                      std::to_string(options.seed));

    engine::AppConfig config;
    config.dataFolder = dataFolder;
    config.seed = options.seed;
    engine::App app(config);
    StartTheGame(app, beforeFirstScene);
    Runner run(app, err, options.realtime);
    run.Step();
    out << "start: scene " << content::kFirstScene << "\n";

    if (!run.Until([] { return GameData::ins && GameData::ins->isDataAvail(); }, "the player data")) return 1;
    out << "data: ready, session " << GameData::ins->GetSession() << "\n";
    if (!ThroughLoadingScreen(run, content::kMenuScene, out)) return 1;
    if (!run.Until(HomeRoomStands, "the home room")) return 1;
    // A new player first plays the tutorial in the home room; it then stands behind the menu.
    if (!HomeRoom()->isBackdrop() &&
        !PlayToTheEnd(run, options, content::kHomeRoomScene, [] { return GameData::isPassLevel(1, 0); }, out))
        return 1;
    if (!run.Until(MenuUp(), "the home screen over the home room")) return 1;
    out << "menu: up at " << Seconds(run.now()) << " s\n";
    if (!Screenshot(options, content::kMenuScene, out, err)) return 1;
    if (IsRoomChoice(options.scene) && !PlayRoom(run, options, out, err)) return 1;
    return 0;
}

}  // namespace game
