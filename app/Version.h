#pragma once
// The build's version, from the project's CMake version.

namespace game {

inline constexpr const char* kVersion = ROOMSORT_VERSION;

}  // namespace game
