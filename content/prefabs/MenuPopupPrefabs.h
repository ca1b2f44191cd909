#pragma once
// The templates of the popups the home screen opens itself: the message box "PopupWarning" and
// the star chest "PopupOpenChest".

namespace engine {
class AssetCatalog;
}

namespace game::content {

void RegisterMenuPopupPrefabs(engine::AssetCatalog& catalog);

}  // namespace game::content
