#pragma once
// The Zarim rooms of the level map: their scene names, build indices, time limits and builders.

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {
class AssetCatalog;
class SceneSystem;
}  // namespace engine

namespace game::content {

struct ZarimRoom {
    int32_t id;
    /// "Level" + id.
    const char* scene;
    int buildIndex;
    /// Seconds on the clock, as the level map gives them.
    int32_t seconds;
    void (*build)();
    /// On chapter 1's map; the others are played off it, as the test rooms are.
    bool onMap;
};

void BuildLevel422Scene();
void BuildLevel503Scene();
void BuildLevel532Scene();
void BuildLevel544Scene();
void BuildLevel494Scene();
void BuildLevel502Scene();
void BuildLevel504Scene();
void BuildLevel505Scene();
void BuildLevel493Scene();

/// Those on the map in the order they come on it, then those off it.
inline constexpr std::array<ZarimRoom, 9> kZarimRooms{{
    {422, "Level422", 20, 180, BuildLevel422Scene, true},
    {532, "Level532", 21, 180, BuildLevel532Scene, true},
    {544, "Level544", 22, 200, BuildLevel544Scene, true},
    {503, "Level503", 23, 200, BuildLevel503Scene, true},
    {494, "Level494", 33, 200, BuildLevel494Scene, true},
    {502, "Level502", 34, 200, BuildLevel502Scene, true},
    {504, "Level504", 35, 240, BuildLevel504Scene, true},
    {505, "Level505", 36, 240, BuildLevel505Scene, true},
    {493, "Level493", 37, 240, BuildLevel493Scene, true},
}};

/// How many of kZarimRooms are on the map (they come first).
constexpr size_t ZarimRoomsOnMap() {
    size_t count = 0;
    while (count < kZarimRooms.size() && kZarimRooms[count].onMap) ++count;
    return count;
}

/// The room's seconds on the clock; 0 for an id not in the list.
constexpr int32_t ZarimRoomSeconds(int32_t id) {
    for (const ZarimRoom& room : kZarimRooms)
        if (room.id == id) return room.seconds;
    return 0;
}

/// The art, skeletons and clips of the rooms.
void RegisterZarimRoomAssets(engine::AssetCatalog& catalog);
/// Those of the rooms dressed with animated decor; called by RegisterZarimRoomAssets.
void RegisterZarimDecorRoomAssets(engine::AssetCatalog& catalog);
void RegisterZarimRoomScenes(engine::SceneSystem& scenes);

}  // namespace game::content
