#pragma once
// The popup templates the popup host opens by key, over the placeholder popups: a panel with a
// title and the popup's buttons.

namespace engine {
class AssetCatalog;
}

namespace game::content {

void RegisterPopupPrefabs(engine::AssetCatalog& catalog);

}  // namespace game::content
