#pragma once
// `roomsort window`: the game in a desktop window, played by hand on the real clock, with the
// same milestone lines as play.

#include <functional>
#include <ostream>
#include <string>

namespace desktop {
class WindowSession;
}

namespace game {

struct WindowOptions {
    /// Empty: the per-user data folder.
    std::string dataFolder;
    /// The window in pixels; the phone's screen is shown in it scaled, its aspect kept.
    int width = 540;
    int height = 960;
    /// Empty or "Menu": the menu; a room play can play (off the level map or on chapter 1's) is
    /// brought in once the menu is up.
    std::string scene;
    /// Also copies the game's log to stderr.
    bool verbose = false;
};

/// What a test may add to a window run.
struct WindowHooks {
    /// Once the App exists and its content is registered.
    std::function<void()> beforeFirstScene;
    /// At the end of every frame, after the frame was shown.
    std::function<void(desktop::WindowSession&)> everyFrame;
};

/// Parses "WIDTHxHEIGHT" (each 16 to 16384); false for anything else.
[[nodiscard]] bool ParseWindowSize(const std::string& text, int& width, int& height);

/// Runs until the window is closed: 0 then, 2 after one line on `err` when there is no display,
/// no window can open, the scene cannot be played or the data folder cannot be used.
int RunWindow(const WindowOptions& options, std::ostream& out, std::ostream& err, const WindowHooks& hooks = {});

}  // namespace game
