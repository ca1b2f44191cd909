#include "app/PlayCommand.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "app/DataFolder.h"
#include "app/SceneNames.h"
#include "app/Version.h"
#include "app/autoplay/Autoplayer.h"
#include "content/ContentNames.h"
#include "content/RegisterAll.h"
#include "content/rooms/MapRooms.h"
#include "content/rooms/OffMapRooms.h"
#include "core/data/GameData.h"
#include "core/facades/HomeScreen.h"
#include "core/level/LevelRoomBase.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "core/startup/SceneLoader.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputDriver.h"
#include "engine/object/ObjectWorld.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/DeviceIdentity.h"
#include "frameworks/home/Leve495.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupLevelCompleted.h"
#include "ui/popups/PopupLevelLose.h"
#include "ui/popups/PopupNewBooster.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int32_t kChapter = 1;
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

bool LosePopupShown() {
    const DialogCanvas* host = DialogCanvas::Instance.get();
    if (!host || host->stackDialogs.empty()) return false;
    const engine::Ref<PopupBase>& top = host->stackDialogs.back();
    return top && dynamic_cast<const PopupLevelLose*>(top.get()) != nullptr;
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

/// What one room earned: its stars, and where its clock stood at the end.
struct RoomResult {
    bool won = false;
    int32_t stars = 0;
};

// Lets the autoplayer play the running room through touches until `won` holds, a loss (given up
// after a time-out) or the time limit of a room; then one result line.
RoomResult PlayToTheEnd(Runner& run, autoplay::Autoplayer& player, const std::string& scene,
                        const std::function<bool()>& won, std::ostream& out) {
    const int32_t starsBefore = GameData::GetCurrencyCount(CurrencyType::Star);
    const double deadline = run.now() + kRoomTimeout;
    std::string lost;
    double played = 0;
    while (!won()) {
        ClaimNewBooster();
        player.Frame();
        const LevelRoomBase* room = LevelRoomBase::instance.get();
        if (room) played = static_cast<double>(room->gameState().duration);
        // A clock that runs out is the autoplayer's to answer: extra time, or giving up.
        if (LosePopupShown()) lost = "gave up";
        else if (run.now() >= deadline) lost = "stuck";
        else if (room && !player.Current() && room->gameState().state == GameState::ReadyPlay)
            lost = "no strategy plays it";
        if (!lost.empty()) break;
        run.Step();
    }
    // The level's record is written a frame after it changes: a line that says won must not
    // come before the progress is on disk, or a run killed then would lose what it reported.
    if (lost.empty()) run.Step();
    if (const LevelRoomBase* room = LevelRoomBase::instance.get()) played = static_cast<double>(room->gameState().duration);
    const int32_t stars = GameData::GetCurrencyCount(CurrencyType::Star) - starsBefore;
    const int32_t gold = GameData::GetCurrencyCount(CurrencyType::Gold);
    char line[160];
    std::snprintf(line, sizeof line, "level %s: %s, stars %d, gold %d, time %.1f s\n", scene.c_str(),
                  lost.empty() ? "won" : ("lost (" + lost + ")").c_str(), stars, gold, played);
    out << line;
    return {lost.empty(), stars};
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

// Starts a room (`start` asks for its scene), plays it to its win popup and claims the win.
bool PlayRoom(Runner& run, const PlayOptions& options, const std::string& scene, const std::function<void()>& start,
              std::ostream& out, std::ostream& err) {
    start();
    if (!ThroughLoadingScreen(run, scene.c_str(), out)) return false;
    autoplay::Autoplayer player(options.seed);
    if (!PlayToTheEnd(run, player, scene, WinPopupShown, out).won) return false;
    if (!Screenshot(options, scene, out, err)) return false;
    return ClaimTheWin(run, options, out, err);
}

const Leve495* HomeRoom() { return dynamic_cast<const Leve495*>(LevelRoomBase::instance.get()); }

/// The home room has loaded and ended its intro, or stands behind the home screen already.
bool HomeRoomStands() {
    const Leve495* home = HomeRoom();
    return SceneLoaded(content::kHomeRoomScene) && home && (RoomReady() || home->isBackdrop());
}

/// The home room stands behind the home screen and the menu's camera has risen over it.
class MenuUp {
public:
    bool operator()() {
        const Leve495* home = HomeRoom();
        const auto* menu = dynamic_cast<const MenuManager*>(HomeScreen::Get());
        if (!home || !home->isBackdrop() || !menu || !menu->camera->gameObject()->activeInHierarchy()) return false;
        const float y = menu->camera->transform()->position().y;
        const bool still = y > 0 && y == lastY_;
        lastY_ = y;
        return still;
    }

private:
    float lastY_ = 0;
};

/// The levels of chapter 1's level list on the active map: 1 up to the first number it lacks.
int32_t ChapterLevels() {
    int32_t count = 0;
    while (LevelManager::GetLevelID(kChapter, count + 1, GameMode::Campaign) != -1) ++count;
    return count;
}

int32_t ChapterLevelsWon(int32_t levels) {
    int32_t won = 0;
    for (int32_t level = 1; level <= levels; ++level) won += GameData::isPassLevel(kChapter, level) ? 1 : 0;
    return won;
}

/// The first level of the list not yet won; 0 when every one is.
int32_t FirstLevelNotWon(int32_t levels) {
    for (int32_t level = 1; level <= levels; ++level)
        if (!GameData::isPassLevel(kChapter, level)) return level;
    return 0;
}

// The level is won and its win popup has been answered (its gold claimed, the next level or the
// menu asked for). Call once a frame.
class WonAndClaimed {
public:
    explicit WonAndClaimed(int32_t level) : level_(level) {}
    bool operator()() {
        if (!GameData::isPassLevel(kChapter, level_)) return false;
        if (WinPopupShown()) shown_ = true;
        else if (shown_ && !WinPopupOpen()) return true;
        return false;
    }

private:
    int32_t level_;
    bool shown_ = false;
};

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
                                  std::to_string(LevelManager::GetLevelID(kChapter, next, GameMode::Campaign));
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

bool PlayCanPlay(const std::string& scene) {
    if (scene.empty() || scene == content::kMenuScene || content::IsOffMapRoom(scene)) return true;
    engine::SceneSystem registry;
    content::RegisterScenes(registry);
    return content::MapLevelOfScene(scene, &registry).has_value();
}

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err,
            const std::function<void()>& beforeFirstScene) {
    if (!PlayCanPlay(options.scene)) {
        engine::SceneSystem registry;
        content::RegisterScenes(registry);
        if (registry.IsRegistered(options.scene)) {
            err << "roomsort: play does not play scene '" << options.scene << "' (it plays " << content::kMenuScene;
            for (const char* scene : content::OffMapRoomScenes()) err << ", " << scene;
            for (const std::string& scene : content::MapRoomScenes(&registry)) err << ", " << scene;
            err << ")\n";
        } else {
            err << "roomsort: " << UnknownSceneMessage(options.scene, registry) << "\n";
        }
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
    const engine::LogFile log(std::filesystem::path(dataFolder) / kLogFileName, options.verbose);
    if (!log.IsOpen())
        err << "roomsort: cannot write the log file " << log.path().string() << " (" << log.problem()
            << "), the log goes to stderr\n";
    engine::Log::Info(std::string("roomsort ") + kVersion + ": play, data folder " + dataFolder + ", seed " +
                      std::to_string(options.seed));

    engine::AppConfig config;
    config.dataFolder = dataFolder;
    config.seed = options.seed;
    engine::App app(config);
    // The game is a phone game: the run is the Android build, whose analytics fire and whose
    // connectivity check asks the phone's reachability rather than the web.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    content::RegisterAll(app);
    if (beforeFirstScene) beforeFirstScene();
    engine::SceneManager::LoadScene(content::kFirstScene);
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
        if (!PlayToTheEnd(run, player, content::kHomeRoomScene, [] { return GameData::isPassLevel(kChapter, 0); }, out)
                 .won)
            return 1;
    }
    if (!run.Until(MenuUp(), "the home screen over the home room")) return 1;
    out << "menu: up at " << Seconds(run.now()) << " s\n";
    if (!Screenshot(options, content::kMenuScene, out, err)) return 1;
    if (content::IsOffMapRoom(options.scene)) {
        const auto start = [&options] { content::PlayRoomOffTheMap(options.scene.c_str()); };
        return PlayRoom(run, options, options.scene, start, out, err) ? 0 : 1;
    }
    if (!options.scene.empty() && options.scene != content::kMenuScene) {
        // The map that counts is the one the game now runs on, which a cached fetch may have changed.
        const std::optional<int32_t> level = content::MapLevelOfScene(options.scene);
        if (!level) {
            err << "roomsort: the level map of this data folder has no room '" << options.scene << "'\n";
            return 1;
        }
        const auto start = [level] { content::PlayRoomOnTheMap(*level); };
        return PlayRoom(run, options, options.scene, start, out, err) ? 0 : 1;
    }
    if (options.levels == 0) return 0;

    autoplay::Autoplayer player(options.seed);
    ChapterTally tally;
    const bool allWon = PlayChapter(run, options.levels, player, tally, out);
    const int32_t levels = ChapterLevels();
    const int32_t won = ChapterLevelsWon(levels);
    char line[200];
    std::snprintf(line, sizeof line, "chapter %d: won %d of %d levels, stars %d, gold %d, played %.1f s in %.1f s wall\n",
                  kChapter, won, levels, tally.stars, GameData::GetCurrencyCount(CurrencyType::Gold), run.now(),
                  run.wall());
    out << line;
    return allWon ? 0 : 1;
}

}  // namespace game
