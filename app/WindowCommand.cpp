/*
 * Runs the game in a desktop window until it is closed and prints progress lines as the player
 * gets on. RunWindow turns down what cannot work before it builds the App, then hands control to
 * the session's loop. A hook at the end of each frame calls WindowMilestones::Check, which walks
 * an ordered list of condition and report pairs set up by the constructor. The reports share the
 * star count, the loading screen's time and the refusal flag, so later ones rely on earlier ones
 * having run.
 */
#include "app/WindowCommand.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "app/Milestones.h"
#include "app/PlayCommand.h"
#include "app/Version.h"
#include "content/ContentNames.h"
#include "core/data/GameData.h"
#include "desktop/Window.h"
#include "desktop/WindowSession.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "frameworks/home/Leve495.h"

namespace game {
namespace {

constexpr int kMinWindowSide = 16;
constexpr int kMaxWindowSide = 16384;

// Accepts plain decimal digits only. A leading zero is refused up front, "540px" fails because
// parsing stops before the end of the text, and a number too large for int comes back as an error.
// Note that side may be overwritten even when the result is false, as with "20000".
bool ParseSide(std::string_view text, int& side) {
    if (text.empty() || text.front() == '0') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= kMinWindowSide &&
           side <= kMaxWindowSide;
}

double Now() { return engine::Time::unscaledTime(); }

// The milestones of a window run, each reported once, in the order a player reaches them. The
// player plays, so nothing here waits or gives up: a milestone not yet reached is checked again
// next frame.
class WindowMilestones {
public:
    // The callbacks capture this, so the object must stay where it was built: a copy's callbacks
    // would still act on the original.
    WindowMilestones(const WindowOptions& options, std::ostream& out, std::ostream& err) : out_(out), err_(err) {
        Add([] { return GameData::ins && GameData::ins->isDataAvail(); },
            [this] { out_ << "data: ready, session " << GameData::ins->GetSession() << "\n"; });
        ThroughLoadingScreen(content::kMenuScene);
        // HomeRoom() is dereferenced only in the report, which runs once HomeRoomStands has
        // returned true.
        Add(HomeRoomStands, [this] {
            playsTutorial_ = !HomeRoom()->isBackdrop();
            starsBefore_ = GameData::GetCurrencyCount(CurrencyType::Star);
        });
        // A new player first plays the tutorial in the home room; it then stands behind the menu.
        Add([] { return GameData::isPassLevel(kPlayedChapter, 0); },
            [this] {
                // When the home room was only a backdrop this milestone passes without a line, so
                // the list still moves on to the menu.
                if (playsTutorial_) out_ << RoomResultLine(content::kHomeRoomScene, {}, Earned()) << "\n";
            });
        Add(MenuUp(), [this, scene = options.scene] {
            out_ << "menu: up at " << Seconds(Now()) << " s\n";
            if (!IsRoomChoice(scene)) return;
            // Counted afresh, so that stars won in the tutorial are not credited to the chosen
            // room.
            starsBefore_ = GameData::GetCurrencyCount(CurrencyType::Star);
            // Without its room the player goes on at the menu.
            std::string problem;
            if (!StartChosenRoom(scene, problem)) {
                err_ << "roomsort: " << problem << "\n";
                refused_ = true;
            }
        });
        // Without a chosen room the list ends at the menu, and Check has nothing more to do after
        // it.
        if (!IsRoomChoice(options.scene)) return;
        ThroughLoadingScreen(options.scene);
        // A win and a loss both end the wait; the loss text is empty after a win.
        Add([] { return WinPopupShown() || !RoomLost().empty(); },
            [this, scene = options.scene] { out_ << RoomResultLine(scene, RoomLost(), Earned()) << "\n"; });
    }

    // Several milestones can be reported in one frame, but the loop stops at the first one not
    // reached, even if a later one already holds. The index moves on before the report runs, and a
    // refusal set by a report ends the loop for good.
    void Check() {
        while (!refused_ && next_ < milestones_.size() && milestones_[next_].reached()) milestones_[next_++].report();
    }

private:
    struct Milestone {
        std::function<bool()> reached;
        std::function<void()> report;
    };
    void Add(std::function<bool()> reached, std::function<void()> report) {
        milestones_.push_back({std::move(reached), std::move(report)});
    }
    // Adds three milestones in a row: screen shown, scene loaded, screen hidden. The scene name is
    // captured by value because the callbacks outlive the parameter. Shown at 4.0 s and gone at
    // 6.5 s, the last line says 2.5 s.
    void ThroughLoadingScreen(const std::string& scene) {
        Add(LoadingScreenShown, [this] {
            shownAt_ = Now();
            out_ << "loading screen: shown at " << Seconds(shownAt_) << " s\n";
        });
        Add([scene] { return SceneLoaded(scene.c_str()); },
            [this, scene] { out_ << "scene: " << scene << " at " << Seconds(Now()) << " s\n"; });
        Add([] { return !LoadingScreenShown(); },
            [this] { out_ << "loading screen: hidden after " << Seconds(Now() - shownAt_) << " s\n"; });
    }
    [[nodiscard]] int32_t Earned() const { return GameData::GetCurrencyCount(CurrencyType::Star) - starsBefore_; }

    std::ostream& out_;
    std::ostream& err_;
    std::vector<Milestone> milestones_;
    // Index of the first milestone not yet reported; it only grows.
    size_t next_ = 0;
    double shownAt_ = 0;
    int32_t starsBefore_ = 0;
    bool playsTutorial_ = false;
    bool refused_ = false;
};

}  // namespace

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // Parsed into locals first, so the caller's width and height stay unchanged when either side
    // is bad. The split is at the first 'x', so "540x960x2" leaves "960x2" as the height and
    // fails.
    int w = 0, h = 0;
    if (!ParseSide(std::string_view(text).substr(0, x), w) || !ParseSide(std::string_view(text).substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

int RunWindow(const WindowOptions& options, std::ostream& out, std::ostream& err, const WindowHooks& hooks) {
    if (!PlayCanPlay(options.scene)) {
        err << "roomsort: " << SceneNotPlayable("window", options.scene) << "\n";
        return 2;
    }
    // Before anything is made: without a display the run cannot start, and says so at once.
    if (const std::string reason = desktop::NoDisplayReason(); !reason.empty()) {
        err << "roomsort: " << reason << "; roomsort play runs the game without one\n";
        return 2;
    }
    const std::string dataFolder = UsableDataFolder(options.dataFolder, err);
    if (dataFolder.empty()) return 2;
    std::string problem;
    const std::unique_ptr<desktop::Window> window =
        desktop::OpenWindow({.width = options.width, .height = options.height, .title = "roomsort"}, problem);
    if (!window) {
        err << "roomsort: " << problem << "\n";
        return 2;
    }
    // Opened only after the window, so a run turned down above does not get as far as the log.
    const engine::LogFile log(std::filesystem::path(dataFolder) / kLogFileName, options.verbose);
    ReportLogProblem(log, err);
    engine::Log::Info(std::string("roomsort ") + kVersion + ": window " + std::to_string(options.width) + "x" +
                      std::to_string(options.height) + ", data folder " + dataFolder);

    engine::AppConfig config;
    config.dataFolder = dataFolder;
    engine::App app(config);
    StartTheGame(app, hooks.beforeFirstScene);
    out << "start: scene " << content::kFirstScene << "\n";

    desktop::WindowSession session(app, *window);
    WindowMilestones milestones(options, out, err);
    // The hook holds session, milestones and hooks by reference, so it must not outlive this call.
    const engine::App::HookId watch = app.AddHook(engine::FramePhase::EndOfFrame, 0, [&] {
        milestones.Check();
        if (hooks.everyFrame) hooks.everyFrame(session);
    });
    session.RunUntilClosed();
    // Removed while the session and milestones still exist; both are destroyed before the App when
    // the function returns.
    app.RemoveHook(watch);
    out << "window: closed at " << Seconds(Now()) << " s\n";
    return 0;
}

}  // namespace game
