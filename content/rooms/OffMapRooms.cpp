/*
 * Lists the room scenes that have no place on the level map and starts one by setting the current
 * level by hand, then loading its scene. The list is put together at compile time.
 */
#include "content/rooms/OffMapRooms.h"

#include <algorithm>
#include <array>

#include "content/ContentNames.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "core/startup/SceneLoader.h"
#include "ui/popups/DialogCanvas.h"

namespace game::content {
namespace {

constexpr int32_t kChapter = 1;
constexpr int32_t kLevel = -1;
constexpr size_t kOnMap = ZarimRoomsOnMap();

constexpr auto kScenes = [] {
    std::array<const char*, 2 + kZarimRooms.size() - kOnMap> scenes{kTestRoomScene, kZarimTestScene};
    // Rooms already on the map come first in kZarimRooms and are skipped. If kOnMap were 3, room 3
    // would land in slot 2, right after the two test scenes.
    for (size_t i = kOnMap; i < kZarimRooms.size(); ++i) scenes[2 + i - kOnMap] = kZarimRooms[i].scene;
    return scenes;
}();


}  // namespace

std::span<const char* const> OffMapRoomScenes() { return kScenes; }

bool IsOffMapRoom(std::string_view scene) {
    return std::any_of(kScenes.begin(), kScenes.end(), [scene](const char* name) { return scene == name; });
}

void PlayRoomOffTheMap(const char* scene) {
    LevelManager::modeCurrent = GameMode::Campaign;
    LevelManager::chapterCurrent = kChapter;
    LevelManager::levelCurrent = kLevel;
    if (LevelManager::ins) LevelManager::ins->isLevelTutorial = false;
    GameData::SetLevelPlayCurrent(GameMode::Campaign, kChapter, kLevel);
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseAllPopup();
    SceneLoader::ins->Load(scene).Forget();
}

}  // namespace game::content
