#pragma once
// One-shot effect templates: each plays once where it is made and removes itself when done.

#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace game::content {

/// The burst where an object lands on its slot.
inline constexpr std::string_view kStarTrueItemEffect = "VFXStarTrueItem";
/// The star that flies from the home room to the home screen's chest.
inline constexpr std::string_view kStarToChestEffect = "VFXStarToChestMenu";

void RegisterEffectPrefabs(engine::AssetCatalog& catalog);

}  // namespace game::content
