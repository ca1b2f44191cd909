#pragma once
// Questions about the scenes in the build.

#include <string_view>

namespace game::SceneExtension {

/// Whether the build holds a scene of that name, letter case ignored; false for an empty name.
[[nodiscard]] bool IsSceneExist(std::string_view name);

}  // namespace game::SceneExtension
