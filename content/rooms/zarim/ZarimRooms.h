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
void BuildLevel467Scene();
void BuildLevel468Scene();
void BuildLevel471Scene();
void BuildLevel470Scene();
void BuildLevel503Scene();
void BuildLevel507Scene();
void BuildLevel508Scene();
void BuildLevel532Scene();
void BuildLevel544Scene();
void BuildLevel494Scene();
void BuildLevel502Scene();
void BuildLevel504Scene();
void BuildLevel505Scene();
void BuildLevel493Scene();
void BuildLevel542Scene();
void BuildLevel534Scene();
void BuildLevel533Scene();

/// Those on the map in the order they come on it, then those off it.
inline constexpr std::array<ZarimRoom, 18> kZarimRooms{{
    {422, "Level422", 20, 180, BuildLevel422Scene, true},
    {532, "Level532", 21, 180, BuildLevel532Scene, true},
    {544, "Level544", 22, 200, BuildLevel544Scene, true},
    {503, "Level503", 23, 200, BuildLevel503Scene, true},
    {494, "Level494", 33, 200, BuildLevel494Scene, true},
    {502, "Level502", 34, 200, BuildLevel502Scene, true},
    {504, "Level504", 35, 240, BuildLevel504Scene, true},
    {505, "Level505", 36, 240, BuildLevel505Scene, true},
    {493, "Level493", 37, 240, BuildLevel493Scene, true},
    {542, "Level542", 29, 240, BuildLevel542Scene, true},
    {467, "Level467", 30, 300, BuildLevel467Scene, true},
    {468, "Level468", 31, 300, BuildLevel468Scene, true},
    {471, "Level471", 32, 300, BuildLevel471Scene, true},
    {534, "Level534", 28, 300, BuildLevel534Scene, true},
    {470, "Level470", 24, 300, BuildLevel470Scene, true},
    {507, "Level507", 25, 300, BuildLevel507Scene, true},
    {508, "Level508", 26, 300, BuildLevel508Scene, true},
    {533, "Level533", 27, 300, BuildLevel533Scene, true},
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
/// The art, skeletons and clips of one room.
void RegisterLevel533Assets(engine::AssetCatalog& catalog);
void RegisterLevel534Assets(engine::AssetCatalog& catalog);
void RegisterLevel542Assets(engine::AssetCatalog& catalog);
/// Those of the rooms with tap-toggled furniture; part of RegisterZarimRoomAssets.
void RegisterContainerRoomAssets(engine::AssetCatalog& catalog);
/// Those of the rooms played in phases (470, 507, 508); part of RegisterZarimRoomAssets.
void RegisterPhasedRoomAssets(engine::AssetCatalog& catalog);
void RegisterZarimRoomScenes(engine::SceneSystem& scenes);

}  // namespace game::content
