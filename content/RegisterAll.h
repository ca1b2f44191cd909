#pragma once
// Everything content authors, registered with an App: the scenes (see ContentNames.h), the
// templates, the data assets, the sound clips and the placeholder art, and the start hooks.

#include <string>

namespace engine {
class App;
class SceneSystem;
}

namespace game::content {

/// Call once per App, before the first scene loads.
void RegisterAll(engine::App& app);

// What `roomsort shot` prepares and waits for (ShotStates.cpp).

/// For the menu: a returning player, who has passed the home room and two levels and holds some
/// gold and stars, so that the shot shows the home screen with every widget. Needs the loaded
/// player data; other scenes need nothing.
void PrepareShot(const std::string& scene);
/// Whether the first scene has brought the menu in and its loading screen has gone.
[[nodiscard]] bool StartUpDone();
/// Whether a scene just loaded stands as a player first sees it: the menu with its home room,
/// its level list filled and faded in; any other room past its intro.
[[nodiscard]] bool SceneSettled(const std::string& scene);
/// The scenes alone, by name and build index: what a command may ask for before any App runs.
void RegisterScenes(engine::SceneSystem& scenes);

}  // namespace game::content
