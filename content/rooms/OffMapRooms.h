#pragma once
// The rooms outside the level map (the test rooms, and scripted rooms not yet on it): `roomsort
// play --scene` and the tests start them as PlayLevel starts a level of the map.

#include <span>
#include <string_view>

namespace game::content {

/// Every room scene outside the level map, in the order they were added.
[[nodiscard]] std::span<const char* const> OffMapRoomScenes();
[[nodiscard]] bool IsOffMapRoom(std::string_view scene);

/// The current level becomes chapter 1's level -1 (a number the map lacks), every popup closes
/// and the scene loads behind the loading screen. Needs the first scene's managers.
void PlayRoomOffTheMap(const char* scene);

}  // namespace game::content
