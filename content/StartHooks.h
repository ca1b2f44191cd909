#pragma once
// The engine-start hooks of the game core: once per run, right after the first scene to load
// has been built (its objects awake, none started yet), Static's hook loads "StaticSO" and
// starts the connectivity poll, then GameData's hook makes a GameData when the scene has none.

namespace game::content {

/// Arms the hooks for the running App; RegisterAll calls it.
void InstallStartHooks();

}  // namespace game::content
