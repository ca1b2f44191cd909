#pragma once
// The toast "Pref_Toast" and the star that flies from the home room to the home screen's chest,
// "VFXStarToChestMenu" (its trail, a particle effect, on its first child).

namespace engine {
class AssetCatalog;
}

namespace game::content {

void RegisterMenuEffectPrefabs(engine::AssetCatalog& catalog);

}  // namespace game::content
