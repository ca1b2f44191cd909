#pragma once
// The shop's template "PopupShop": its title, a scrolling column of product cards (the removal
// of ads and the bundles) and a grid of gold cards (the free daily gold and the gold packs).

namespace engine {
class AssetCatalog;
}

namespace game::content {

void RegisterShopPrefab(engine::AssetCatalog& catalog);

}  // namespace game::content
