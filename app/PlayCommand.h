#pragma once
// `roomsort play`: the game from its first scene, headless on the simulated clock, with one
// line per milestone.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace engine {
class App;
}

namespace game {

struct PlayOptions {
    /// Empty: the per-user data folder. The game's log goes to `kLogFileName` in it.
    std::string dataFolder;
    /// Levels of chapter 1's list to play once the menu is up, from the first not yet won; -1:
    /// all of them; 0: stop at the menu. A scene to play (`scene`) plays that room instead.
    int levels = -1;
    uint32_t seed = 12345;
    /// When set, a PNG of the screen at each milestone that ends a stretch of play (the menu up,
    /// a level won), named after it.
    std::string screenshots;
    /// Paces the frames to the wall clock instead of running as fast as possible.
    bool realtime = false;
    /// What to play once the menu is up: empty or "Menu" plays the chapter (see `levels`); a
    /// room off the level map ("LevelTest") or one of chapter 1's map ("Level501") is played
    /// instead, to its win through touches.
    std::string scene;
    /// Also copies the game's log to stderr.
    bool verbose = false;
};

/// The game's log in the data folder; past 1 MiB it moves to the same name + ".old".
inline constexpr const char* kLogFileName = "roomsort.log";

/// Runs the game in a new App as the phone's (Android) build: registers the content, runs
/// `beforeFirstScene` (tests install their fakes there) and loads the first scene.
void StartTheGame(engine::App& app, const std::function<void()>& beforeFirstScene);

/// The scenes `--scene` takes: the menu, where every run arrives, and the rooms play can win
/// (those off the level map and those of chapter 1's map that the build has).
[[nodiscard]] bool PlayCanPlay(const std::string& scene);
/// A `--scene` that names a room rather than the menu.
[[nodiscard]] bool IsRoomChoice(const std::string& scene);
/// Asks the game for the room `scene` names (one PlayCanPlay takes): off the level map, or on
/// chapter 1's map the game now runs on; false, with `problem`, when that map has no such room.
bool StartChosenRoom(const std::string& scene, std::string& problem);

/// Milestones go to `out`, one line each; a failure is one line on `err`; the game's log goes to
/// its file in the data folder. Returns 0 when the goal was reached (in the chapter: every level
/// it set out to play won), 1 when the game did not get there in time or a level was not won,
/// 2 for a scene play cannot play or an unusable data folder. `beforeFirstScene` runs once the
/// App exists and its content is registered (tests install their fakes there).
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err,
            const std::function<void()>& beforeFirstScene = {});

}  // namespace game
