#pragma once
// `roomsort shot`: one rendered frame of a scene, written as a PNG at the screen's size.

#include <functional>
#include <string>

namespace engine {
class App;
}

namespace game {

/// The built-in scene "ShotTest": an orthographic camera tagged "MainCamera" at (0, 0, -10),
/// size 5, dark grey background, and four placeholder sprites (100 pixels per unit, centred
/// pivots): a red 1 x 1 square at (-1.5, 2), a green disc of diameter 1 at (1.5, 2), a blue
/// 2 x 1 rectangle at (0, -2), and a white 1 x 1 square at (0, 0) turned 45 degrees, drawn
/// over a half-transparent yellow 2 x 2 square behind it.
void RegisterShotTestScene(engine::App& app);

/// What a shot prepares and waits for; empty parts are skipped, each wait takes at most
/// kSettleSeconds of game time.
struct ShotWaits {
    /// Run once the first scene has taken its first frame: sets up the player the shot shows.
    std::function<void()> prepare;
    /// The first scene has done its start-up (it has brought in the scene it leads to).
    std::function<bool()> started;
    /// The shot scene stands as a player first sees it; the shot is taken half a second after.
    std::function<bool()> settled;
};

/// Game seconds each wait of a shot may take before the scene is shot as it stands.
inline constexpr double kSettleSeconds = 20;

/// Makes an App over a temporary data folder, registers "ShotTest" and what `registerScenes`
/// adds, loads the scene, runs a frame, captures it and writes the PNG. When `firstScene` is
/// given and another scene is shot, the first scene is loaded before it and runs its start-up,
/// so that the scene finds the kept managers it expects, as it does in play; a scene that the
/// start-up has brought in already is not loaded again. The game's log reaches stderr only
/// when `verbose`. Returns 0, or 2 after one line on stderr when the scene is unknown
/// (the line lists the scenes), `outPath` does not end in ".png", or the file cannot be written.
int RunShot(const std::string& sceneName, const std::string& outPath,
            const std::function<void(engine::App&)>& registerScenes = {}, const std::string& firstScene = {},
            const ShotWaits& waits = {}, bool verbose = false);

}  // namespace game
