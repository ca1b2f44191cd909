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
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/object/ObjectWorld.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "frameworks/home/Leve495.h"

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
    /// Wall-clock seconds since the run began.
    [[nodiscard]] double wall() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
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

/// Simulated seconds a room may take before the run counts it as stuck.
constexpr double kRoomTimeout = 900.0;

/// What one room earned.
struct RoomResult {
    bool won = false;
    int32_t stars = 0;
};

// Lets the autoplayer play the running room through touches until `won` holds, a time-out, a
// loss or the time limit of a room; then one result line.
RoomResult PlayToTheEnd(Runner& run, autoplay::Autoplayer& player, const std::string& scene,
                        const std::function<bool()>& won, std::ostream& out) {
    const int32_t starsBefore = GameData::GetCurrencyCount(CurrencyType::Star);
    const double deadline = run.now() + kRoomTimeout;
    std::string lost;
    while (!won()) {
        player.Frame();
        const LevelRoomBase* room = LevelRoomBase::instance.get();
        lost = RoomLost();
        if (lost.empty() && run.now() >= deadline) lost = "stuck";
        else if (lost.empty() && room && !player.Current() && room->gameState().state == GameState::ReadyPlay)
            lost = "no strategy plays it";
        if (!lost.empty()) break;
        run.Step();
    }
    // The level's record is written a frame after it changes: a line that says won must not
    // come before the progress is on disk, or a run killed then would lose what it reported.
    if (lost.empty()) run.Step();
    const int32_t stars = GameData::GetCurrencyCount(CurrencyType::Star) - starsBefore;
    out << RoomResultLine(scene, lost, stars) << "\n";
    return {lost.empty(), stars};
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
    autoplay::Autoplayer player(options.seed);
    if (!PlayToTheEnd(run, player, options.scene, WinPopupShown, out).won) return false;
    if (!Screenshot(options, options.scene, out, err)) return false;
    return ClaimTheWin(run, options, out, err);
}

struct ChapterTally {
    int32_t played = 0;
    int32_t stars = 0;
};

// Plays the levels of the list from the first not yet won, in map order, as the autoplayer starts
// each: by its cell on the home screen or by the win popup's next-level button. Stops after
// `limit` levels (-1: none); false when a level was not won, has no scene, or did not start.
bool PlayChapter(Runner& run, int32_t limit, autoplay::Autoplayer& player, ChapterTally& tally, std::ostream& out) {
    const int32_t levels = ChapterLevels();
    for (int32_t next; (next = FirstLevelNotWon(levels)) != 0 && (limit < 0 || tally.played < limit);) {
        const std::string scene = Static::headerLevelSceneName +
                                  std::to_string(LevelManager::GetLevelID(kPlayedChapter, next, GameMode::Campaign));
        const bool started = run.Until(
            [&player, next] {
                if (LevelManager::levelCurrent == next) return true;
                player.Frame();
                return false;
            },
            "the start of " + scene);
        if (!started) return false;
        ++tally.played;
        // A player who taps a level the game cannot load waits on its loading screen for ever.
        if (!engine::ObjectWorld::Current().Scenes().IsRegistered(scene)) {
            out << "level " << scene << ": no scene yet\n";
            return false;
        }
        if (!ThroughLoadingScreen(run, scene.c_str(), out)) return false;
        const RoomResult result = PlayToTheEnd(run, player, scene, WonAndClaimed(next), out);
        tally.stars += result.stars;
        if (!result.won) return false;
    }
    return true;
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
    if (!HomeRoom()->isBackdrop()) {
        autoplay::Autoplayer player(options.seed);
        if (!PlayToTheEnd(run, player, content::kHomeRoomScene, [] { return GameData::isPassLevel(kPlayedChapter, 0); }, out)
                 .won)
            return 1;
    }
    if (!run.Until(MenuUp(), "the home screen over the home room")) return 1;
    out << "menu: up at " << Seconds(run.now()) << " s\n";
    if (!Screenshot(options, content::kMenuScene, out, err)) return 1;
    if (IsRoomChoice(options.scene)) return PlayRoom(run, options, out, err) ? 0 : 1;
    if (options.levels == 0) return 0;

    autoplay::Autoplayer player(options.seed);
    ChapterTally tally;
    const bool allWon = PlayChapter(run, options.levels, player, tally, out);
    const int32_t levels = ChapterLevels();
    out << ChapterSummaryLine(ChapterLevelsWon(levels), levels, tally.stars, run.now(), run.wall()) << "\n";
    return allWon ? 0 : 1;
}

}  // namespace game
