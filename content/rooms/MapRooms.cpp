/*
 * Finds which levels of chapter 1 have a room scene in the build, and starts one of them. Rooms
 * turns level numbers into ids and ids into scene names, and keeps those the build has; both
 * lookups read its result. The list is worked out afresh on each call, so it follows LevelManager
 * once that exists.
 */
#include "content/rooms/MapRooms.h"

#include <algorithm>

#include "content/assets/TuningAssets.h"
#include "core/levelmap/LevelConfs.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"

namespace game::content {
namespace {

struct MapRoom {
    int32_t level;
    std::string scene;
};

std::vector<MapRoom> Rooms(const engine::SceneSystem* registry) {
    const std::optional<LevelConfs> builtIn = LevelConfs::TryParse(kBuiltInLevelMap);
    const auto idOf = [&builtIn](int32_t level) {
        if (LevelManager::ins) return LevelManager::GetLevelID(kMapChapter, level, GameMode::Campaign);
        return builtIn ? builtIn->GetLevelID(kMapChapter, level) : -1;
    };
    // Entries of every chapter count, so the numbers tried cover chapter 1's however the map mixes them.
    const size_t entries = LevelManager::ins ? static_cast<size_t>(LevelManager::GetTotalLevelConfigAvail())
                                             : (builtIn ? builtIn->levelSeqCnf.size() : 0);
    // Fetched only without a registry, since inBuild then searches this list instead.
    const std::vector<std::string> built = registry ? std::vector<std::string>{} : engine::SceneManager::GetSceneNamesInBuildSettings();
    const auto inBuild = [&](const std::string& scene) {
        return registry ? registry->IsRegistered(scene) : std::find(built.begin(), built.end(), scene) != built.end();
    };
    std::vector<MapRoom> rooms;
    // Starts at 1 to leave out level 0, the home room, which is why the bound is exclusive: 3
    // entries try levels 1 and 2.
    for (int32_t level = 1; static_cast<size_t>(level) < entries; ++level) {
        const int32_t id = idOf(level);
        if (id < 0) continue;
        std::string scene = Static::headerLevelSceneName + std::to_string(id);
        if (inBuild(scene)) rooms.push_back({level, std::move(scene)});
    }
    return rooms;
}

}  // namespace

std::vector<std::string> MapRoomScenes(const engine::SceneSystem* registry) {
    std::vector<std::string> scenes;
    for (MapRoom& room : Rooms(registry)) scenes.push_back(std::move(room.scene));
    return scenes;
}

std::optional<int32_t> MapLevelOfScene(std::string_view scene, const engine::SceneSystem* registry) {
    for (const MapRoom& room : Rooms(registry))
        if (room.scene == scene) return room.level;
    return std::nullopt;
}

void PlayRoomOnTheMap(int32_t level) {
    // Set first, because PlayLevel is handed only the level number.
    LevelManager::chapterCurrent = kMapChapter;
    LevelManager::PlayLevel(level);
}

}  // namespace game::content
