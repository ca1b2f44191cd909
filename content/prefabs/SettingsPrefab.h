#pragma once
// The settings popup's template: the three switches, the language button and the language panel
// with a button per language in its own name.

namespace engine {
class AssetCatalog;
}

namespace game::content {

void RegisterSettingsPrefab(engine::AssetCatalog& catalog);

}  // namespace game::content
