#pragma once
// What the Kestrum rooms load by key: their sounds, the item box's and the book wall's
// animators, the sky, and a label picture for every item, slot and piece of furniture.

namespace engine {
class AssetCatalog;
}

namespace game::content::kestrumkit {

inline constexpr const char* kPickClip = "sfx-ks-pick";
inline constexpr const char* kDropClip = "sfx-ks-drop";
inline constexpr const char* kBoxClip = "sfx-ks-box";
inline constexpr const char* kCompassClip = "sfx-ks-compass";
inline constexpr const char* kFinishClip = "sfx-ks-finish";
inline constexpr const char* kCorrectClip = "sfx-ks-correct";
inline constexpr const char* kBookWallClip = "sfx-ks-book-wall";
inline constexpr const char* kToggleClip = "sfx-ks-toggle";
/// The box: triggers "OpenFirst" and "Open" lift its lid.
inline constexpr const char* kBoxAnimator = "anim-ks-box";
/// The closed book wall: enabled, its doors slide apart.
inline constexpr const char* kBookWallAnimator = "anim-ks-book-wall";
inline constexpr const char* kSkyMaterial = "mat-ks-sky";

void RegisterKestrumRoomAssets(engine::AssetCatalog& catalog);

}  // namespace game::content::kestrumkit
