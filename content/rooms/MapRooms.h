#pragma once
// The rooms of chapter 1's level map, for `roomsort play --scene` and the tests: they are played
// alone as the menu's level buttons play them, through LevelManager::PlayLevel.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneSystem;
}

namespace game::content {

/// The chapter whose levels are on the map.
inline constexpr int32_t kMapChapter = 1;

/// The scenes of chapter 1's levels from level 1 on (the home room is the menu's), in map order,
/// that the build has: from the active map once LevelManager exists, else the built-in one; the
/// build's scenes are those of `registry`, or of the running App when none is given.
[[nodiscard]] std::vector<std::string> MapRoomScenes(const engine::SceneSystem* registry = nullptr);
/// The level number of chapter 1 whose room is `scene`, as MapRoomScenes finds it; none else.
[[nodiscard]] std::optional<int32_t> MapLevelOfScene(std::string_view scene, const engine::SceneSystem* registry = nullptr);
/// Plays chapter 1's `level` as its level button does: the chapter becomes the current one, then
/// LevelManager::PlayLevel. Needs the first scene's managers and the menu's popup host.
void PlayRoomOnTheMap(int32_t level);

}  // namespace game::content
