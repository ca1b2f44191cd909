#pragma once
// The templates of the popups over a level: level complete, time out, lose, give up and pause.

namespace engine {
class AssetCatalog;
}

namespace game::content {

void RegisterLevelPopupPrefabs(engine::AssetCatalog& catalog);

}  // namespace game::content
