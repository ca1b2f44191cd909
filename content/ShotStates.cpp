// What `roomsort shot` prepares and waits for, so that a shot shows a scene as a player sees it.

#include <string>

#include "content/ContentNames.h"
#include "content/RegisterAll.h"
#include "core/data/GameData.h"
#include "core/level/LevelRoomBase.h"
#include "core/levelmap/LevelManager.h"
#include "core/startup/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/host/HEvent.h"
#include "ui/menu/MenuCanvas.h"

namespace game::content {

namespace {
constexpr const char* kShotSource = "shot";
constexpr int32_t kPassedLevels = 2;

bool Loaded(const char* scene) { return engine::SceneManager::GetSceneByName(scene).isLoaded(); }

// The cells the list fills for the map, each ready and faded in.
bool LevelListShown() {
    const MenuCanvas* menu = MenuCanvas::ins.get();
    if (!menu || !menu->scrollLevel) return false;
    const auto& cells = menu->scrollLevel->levelButtons;
    const size_t filled = std::min(cells.size(), static_cast<size_t>(std::max(LevelManager::MAX_LVL, 0)));
    if (filled == 0) return false;
    const LevelButton* last = cells[filled - 1].get();
    const auto* group = last ? last->GetComponent<engine::CanvasGroup>() : nullptr;
    return last && last->isButtonReady && (!group || group->alpha >= 1.0f);
}
}  // namespace

void PrepareShot(const std::string& scene) {
    if (scene != kMenuScene || !GameData::ins || !GameData::ins->isDataAvail()) return;
    // Passed as the game passes them, so that every record is what play leaves behind.
    for (int32_t level = 0; level <= kPassedLevels; ++level) {
        LevelManager::chapterCurrent = 1;
        LevelManager::levelCurrent = level;
        LevelManager::modeCurrent = GameMode::Campaign;
        GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, level);
        HEvent::Invoke(ToString(KeyAction::Evt_LevelCompleted));
    }
    GameData::ChangeCurrency(CurrencyType::Gold, 1250, kShotSource);
    GameData::ChangeCurrency(CurrencyType::Star, 150, kShotSource);
}

bool StartUpDone() { return Loaded(kMenuScene) && SceneLoader::ins && !SceneLoader::ins->gobLoading->activeSelf(); }

bool SceneSettled(const std::string& scene) {
    const bool roomStarted = !LevelRoomBase::instance || LevelRoomBase::instance->gameState().state != GameState::Loading;
    if (scene != kMenuScene) return roomStarted;
    if (!Loaded(kHomeRoomScene)) return false;
    // A new player's home room runs its tutorial, and the list waits for it.
    return GameData::isPassLevel(1, 0) ? LevelListShown() : roomStarted;
}

}  // namespace game::content
