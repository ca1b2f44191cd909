#pragma once
// The data assets "StaticSO" (GameStatic) and "levelMapSO" (LevelMapSO).

#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace game::content {

/// The built-in level map: chapter 1 with the home room (level 0, identifier 495), the festive
/// living room (level 1, identifier 422), levels 2 to 4 (identifiers 102 to 104, whose rooms are
/// still to come), then the Bexo rooms Santorini (level 5, identifier 506) and the pool party
/// (level 6, identifier 501), then the Kestrum study (level 7, identifier 535) and bedroom (level
/// 8, identifier 539). The home room's time limit only matters during its tutorial.
inline constexpr std::string_view kBuiltInLevelMap =
    "1-0-495-300,1-1-422-180,1-2-102-180,1-3-103-200,1-4-104-200,1-5-506-300,1-6-501-300,1-7-535-300,"
    "1-8-539-300";

void RegisterTuningAssets(engine::AssetCatalog& catalog);

}  // namespace game::content
