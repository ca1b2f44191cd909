#pragma once
// The data assets "StaticSO" (GameStatic) and "levelMapSO" (LevelMapSO).

#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace game::content {

/// The built-in level map of chapter 1: the home room (level 0, identifier 495), the festive
/// living room 422 and the three small rooms 532, 544 and 503, the Bexo rooms Santorini (506) and
/// the pool party (501), the Kestrum study (535) and bedroom (539), then the Zarim rooms from the
/// plain ones to those with containers and mini-games. A room whose scene is still to come is
/// listed all the same; the level list shows it and the chapter run stops there. The home room's
/// time limit only matters during its tutorial.
inline constexpr std::string_view kBuiltInLevelMap =
    "1-0-495-300,1-1-422-180,1-2-532-180,1-3-544-200,1-4-503-200,1-5-506-300,1-6-501-300,1-7-535-300,"
    "1-8-539-300,1-9-494-200,1-10-502-200,1-11-504-240,1-12-505-240,1-13-493-240,1-14-542-240,"
    "1-15-467-300,1-16-468-300,1-17-471-300,1-18-534-300,1-19-470-300,1-20-507-300,1-21-508-300,"
    "1-22-533-300";

void RegisterTuningAssets(engine::AssetCatalog& catalog);

}  // namespace game::content
