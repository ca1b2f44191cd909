#pragma once
// Placeholder art of the home screen, the popups of the menu and the shop: the widgets' shapes,
// the currency icons "Icon{0}" and "Icon{0}Big" by currency name, and a thumbnail
// "thumb-level-<id>" for every level of the built-in level map.

namespace engine {
class AssetCatalog;
}

namespace game::content {

void RegisterMenuArt(engine::AssetCatalog& catalog);

}  // namespace game::content
