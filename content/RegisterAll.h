#pragma once
// Everything content authors, registered with an App: the scenes (see ContentNames.h), the
// templates, the data assets, the sound clips and the placeholder art, and the start hooks.

namespace engine {
class App;
}

namespace game::content {

/// Call once per App, before the first scene loads.
void RegisterAll(engine::App& app);

}  // namespace game::content
