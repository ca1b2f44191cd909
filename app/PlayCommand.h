#pragma once
// `roomsort play`: the game from its first scene, headless on the simulated clock, with one
// line per milestone.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace game {

struct PlayOptions {
    /// Empty: the per-user data folder.
    std::string dataFolder;
    /// Not acted on yet: the levels of chapter 1 come with the rooms.
    int levels = -1;
    uint32_t seed = 12345;
    /// When set, a PNG of the screen at each milestone that ends a stretch of play (the menu up,
    /// a level won), named after it.
    std::string screenshots;
    /// Paces the frames to the wall clock instead of running as fast as possible.
    bool realtime = false;
    /// What to play once the menu is up: empty or "Menu" stops there; "LevelTest" plays the
    /// test room to its win through touches.
    std::string scene;
};

/// Milestones go to `out`, one line each; a failure is one line on `err`. Returns 0 when the
/// goal was reached, 1 when the game did not get there in time, 2 for an unknown scene or an
/// unusable data folder. `beforeFirstScene` runs once the App exists and its content is
/// registered (tests install their fakes there).
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err,
            const std::function<void()>& beforeFirstScene = {});

}  // namespace game
