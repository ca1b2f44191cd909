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

/// Makes an App over a temporary data folder, registers "ShotTest" and what `registerScenes`
/// adds, loads the scene, runs a frame, captures it and writes the PNG. When `firstScene` is
/// given and another scene is shot, the first scene is loaded before it, so that the scene finds
/// the kept managers it expects, as it does in play. Returns 0, or 2 after one line on stderr
/// when the scene is unknown or the file cannot be written.
int RunShot(const std::string& sceneName, const std::string& outPath,
            const std::function<void(engine::App&)>& registerScenes = {}, const std::string& firstScene = {});

}  // namespace game
