/*
 * Answers what a run waits for by reading the game's singletons, and words the lines that report
 * it. Most checks are plain looks at the current state and give false or null while the object
 * they need does not exist yet. MenuUp and WonAndClaimed also remember earlier calls, so each wait
 * needs a fresh one, polled as the frames go by.
 */
#include "app/Milestones.h"

#include <cstdio>

#include "content/ContentNames.h"
#include "content/RegisterAll.h"
#include "content/rooms/MapRooms.h"
#include "content/rooms/OffMapRooms.h"
#include "app/SceneNames.h"
#include "core/data/GameData.h"
#include "core/facades/HomeScreen.h"
#include "core/level/LevelRoomBase.h"
#include "core/levelmap/LevelManager.h"
#include "core/startup/SceneLoader.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "frameworks/home/Leve495.h"
#include "ui/menu/MenuManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupLevelCompleted.h"
#include "ui/popups/PopupLevelLose.h"

namespace game {
namespace {

bool RoomReady() { return LevelRoomBase::instance && LevelRoomBase::instance->gameState().state == GameState::ReadyPlay; }

}  // namespace

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

bool LoadingScreenShown() { return SceneLoader::ins && SceneLoader::ins->gobLoading->activeSelf(); }

bool SceneLoaded(const char* name) { return engine::SceneManager::GetSceneByName(name).isLoaded(); }

// Null both when no room runs and when the running room is of another type.
const Leve495* HomeRoom() { return dynamic_cast<const Leve495*>(LevelRoomBase::instance.get()); }

bool HomeRoomStands() {
    const Leve495* home = HomeRoom();
    return SceneLoaded(content::kHomeRoomScene) && home && (RoomReady() || home->isBackdrop());
}

// Only the top of the stack counts, so a popup lying over the win popup makes this false while
// WinPopupOpen, which searches the whole stack, stays true.
bool WinPopupShown() {
    const DialogCanvas* host = DialogCanvas::Instance.get();
    if (!host || host->isBlockBack || host->stackDialogs.empty()) return false;
    const engine::Ref<PopupBase>& top = host->stackDialogs.back();
    return top && dynamic_cast<const PopupLevelCompleted*>(top.get()) != nullptr;
}

bool WinPopupOpen() {
    const DialogCanvas* host = DialogCanvas::Instance.get();
    if (!host) return false;
    for (const engine::Ref<PopupBase>& popup : host->stackDialogs)
        if (popup && dynamic_cast<const PopupLevelCompleted*>(popup.get())) return true;
    return false;
}

bool LosePopupShown() {
    const DialogCanvas* host = DialogCanvas::Instance.get();
    if (!host || host->stackDialogs.empty()) return false;
    const engine::Ref<PopupBase>& top = host->stackDialogs.back();
    return top && dynamic_cast<const PopupLevelLose*>(top.get()) != nullptr;
}

bool MenuUp::operator()() {
    const Leve495* home = HomeRoom();
    const auto* menu = dynamic_cast<const MenuManager*>(HomeScreen::Get());
    if (!home || !home->isBackdrop() || !menu || !menu->camera->gameObject()->activeInHierarchy()) return false;
    const float y = menu->camera->transform()->position().y;
    // With heights 3, 5, 5 on successive calls the third one holds. lastY_ starts at 0, so y > 0
    // keeps a camera that has not risen yet from passing as still on the first call.
    const bool still = y > 0 && y == lastY_;
    lastY_ = y;
    return still;
}

// Counting stops at the first gap: with IDs for 1, 2 and 3 and -1 for 4 the result is 3, even if 5
// had one.
int32_t ChapterLevels() {
    int32_t count = 0;
    while (LevelManager::GetLevelID(kPlayedChapter, count + 1, GameMode::Campaign) != -1) ++count;
    return count;
}

int32_t ChapterLevelsWon(int32_t levels) {
    int32_t won = 0;
    for (int32_t level = 1; level <= levels; ++level) won += GameData::isPassLevel(kPlayedChapter, level) ? 1 : 0;
    return won;
}

// Levels count from 1, which leaves 0 free to mean none is left. An empty list (`levels` 0) gives
// 0 too.
int32_t FirstLevelNotWon(int32_t levels) {
    for (int32_t level = 1; level <= levels; ++level)
        if (!GameData::isPassLevel(kPlayedChapter, level)) return level;
    return 0;
}

bool WonAndClaimed::operator()() {
    if (!GameData::isPassLevel(kPlayedChapter, level_)) return false;
    // The level can count as passed before its popup is up, so a missing popup alone proves
    // nothing. shown_ records that it was seen; after that, the stack must hold no win popup,
    // which keeps this false while one is still closing.
    if (WinPopupShown()) shown_ = true;
    else if (shown_ && !WinPopupOpen()) return true;
    return false;
}

std::string ChapterSummaryLine(int32_t won, int32_t levels, int32_t stars, double played, double wall) {
    char line[200];
    std::snprintf(line, sizeof line, "chapter %d: won %d of %d levels, stars %d, gold %d, played %.1f s in %.1f s wall",
                  kPlayedChapter, won, levels, stars, GameData::GetCurrencyCount(CurrencyType::Gold), played, wall);
    return line;
}

std::string RoomLost() {
    // A clock that runs out is the player's to answer: extra time, or giving up.
    if (LosePopupShown()) return "gave up";
    return {};
}

std::string RoomResultLine(const std::string& scene, const std::string& lost, int32_t stars) {
    // The room may be gone by now; the time is then reported as 0.0.
    const LevelRoomBase* room = LevelRoomBase::instance.get();
    const int32_t gold = GameData::GetCurrencyCount(CurrencyType::Gold);
    const double played = room ? static_cast<double>(room->gameState().duration) : 0.0;
    char line[160];
    // The text built for a loss, such as "lost (stuck)", is a temporary that lives until this
    // statement ends, long enough for snprintf. A line over 159 characters is cut.
    std::snprintf(line, sizeof line, "level %s: %s, stars %d, gold %d, time %.1f s", scene.c_str(),
                  lost.empty() ? "won" : ("lost (" + lost + ")").c_str(), stars, gold, played);
    return line;
}

std::string SceneNotPlayable(const std::string& command, const std::string& scene) {
    // RunPlay asks for this line before it creates its App, so the scenes are registered here
    // afresh. A name not among them gets the unknown-scene message; a registered scene that is not
    // playable gets the list of those that are.
    engine::SceneSystem registry;
    content::RegisterScenes(registry);
    if (!registry.IsRegistered(scene)) return UnknownSceneMessage(scene, registry);
    std::string line = command + " does not play scene '" + scene + "' (it plays " + content::kMenuScene;
    for (const char* room : content::OffMapRoomScenes()) line += std::string(", ") + room;
    for (const std::string& room : content::MapRoomScenes(&registry)) line += ", " + room;
    return line + ")";
}

}  // namespace game
