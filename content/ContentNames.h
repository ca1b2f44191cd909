#pragma once
// Names and build indices of the scenes content registers, and the identifiers of the level map.

#include <cstdint>

namespace game::content {

/// The first scene: the kept managers, the loading screen and LoadingManager.
inline constexpr const char* kFirstScene = "Loading";
inline constexpr int kFirstSceneIndex = 0;
/// The home screen; the menu-visit offers expect it at build index 1.
inline constexpr const char* kMenuScene = "Menu";
inline constexpr int kMenuSceneIndex = 1;
/// The shared in-level display every level controller adds.
inline constexpr const char* kLevelUiScene = "Level";
inline constexpr int kLevelUiSceneIndex = 2;
/// The home room: level 0 of chapter 1.
inline constexpr int32_t kHomeRoomLevelId = 495;
inline constexpr const char* kHomeRoomScene = "Level495";
inline constexpr int kHomeRoomSceneIndex = 3;
/// A small room outside the level map, for trying the level flow end to end.
inline constexpr const char* kTestRoomScene = "LevelTest";
inline constexpr int kTestRoomSceneIndex = 4;
/// A sample room of the Zarim framework with an item of every kind, outside the level map.
inline constexpr const char* kZarimTestScene = "LevelZarimTest";
inline constexpr int kZarimTestSceneIndex = 5;
/// Every language's own name, for looking at the fonts (`roomsort shot`).
inline constexpr const char* kLanguageNamesScene = "LanguageNames";
inline constexpr int kLanguageNamesSceneIndex = 6;
/// The Bexo framework's Santorini room: level 5 of chapter 1, identifier 506.
inline constexpr int32_t kSantoriniLevelId = 506;
inline constexpr const char* kSantoriniScene = "Level506";
inline constexpr int kSantoriniSceneIndex = 7;
/// The Bexo framework's pool-party room: level 6 of chapter 1, identifier 501.
inline constexpr const char* kLevel501Scene = "Level501";
inline constexpr int kLevel501SceneIndex = 8;
/// The Kestrum study, whose book wall opens before play: level 7 of chapter 1.
inline constexpr const char* kLevel535Scene = "Level535";
inline constexpr int kLevel535SceneIndex = 9;
/// The Kestrum bedroom: level 8 of chapter 1.
inline constexpr const char* kLevel539Scene = "Level539";
inline constexpr int kLevel539SceneIndex = 10;

}  // namespace game::content
