#pragma once
// The template "StarRewardFlyVFX": a star that flies from the room to the display's star counter.

namespace engine {
class AssetCatalog;
}

namespace game::content {

void RegisterStarFlightPrefab(engine::AssetCatalog& catalog);

}  // namespace game::content
