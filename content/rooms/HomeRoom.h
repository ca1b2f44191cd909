#pragma once
// The home room "Level495": level 0 of chapter 1, the first tutorial and then the home screen's
// backdrop. Six objects come out of an unpacking box and go onto two shelves, the wall and the
// floor; six add-on animals stand in the room once the levels that earn them are passed.

namespace engine {
class AssetCatalog;
}

namespace game::content {

/// The box's skeleton and the room's sounds.
void RegisterHomeRoomAssets(engine::AssetCatalog& catalog);

void BuildHomeRoomScene();

}  // namespace game::content
