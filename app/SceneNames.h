#pragma once
// The line that tells a person which scenes there are, from the scene registry, so that scenes
// added later are listed without touching the commands.

#include <string>

namespace engine {
class SceneSystem;
}

namespace game {

/// "unknown scene 'NAME' (the scenes are A, B, C)", in the order they were registered.
[[nodiscard]] std::string UnknownSceneMessage(const std::string& name, const engine::SceneSystem& scenes);

}  // namespace game
