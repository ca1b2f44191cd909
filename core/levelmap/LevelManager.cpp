/*
 * Keeps the level map in use and starts levels from it. Awake loads the built-in map, Start puts a
 * cached one over it if that parses, and SetLevelConfsRemote replaces the active map and the
 * cache. A play request records mode, chapter and level in shared static fields, waits for the
 * map, and turns the identifier found into the name of the scene to load.
 */
#include "core/levelmap/LevelManager.h"

#include <stdexcept>
#include <string>

#include "core/data/GameData.h"
#include "core/facades/PopupHost.h"
#include "core/startup/SceneLoader.h"
#include "core/statics/Static.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"

namespace game {

namespace {
// Counted in seconds like the map's own limits, so about 2 hours 46 minutes.
constexpr int32_t kCheatForMKTTimeLimit = 10000;
}  // namespace

// Used where work cannot go on without a manager; the plain lookups below answer -1 or 0 instead
// of throwing.
LevelManager& LevelManager::Required() {
    if (!ins) throw std::logic_error("starting a level needs a LevelManager");
    return *ins;
}

// A cached or fetched map takes precedence. The fallback relies on Awake having set levelMapSO.
const LevelConfs& LevelManager::ActiveMap() const { return levelConfs ? *levelConfs : *levelMapSO->levelConfs; }

void LevelManager::Apply(LevelConfs confs) {
    levelConfs = std::move(confs);
    // The count is taken from the member because confs has already been moved from.
    MAX_LVL = static_cast<int32_t>(levelConfs->levelSeqCnf.size());
}

engine::Task<int32_t> LevelManager::AsyncGetLevelMap(int32_t chapter, int32_t level, GameMode mode) {
    co_await Required().levelMapSO->isReady();
    // The lookup follows the wait and uses the active map, so a map applied in the meantime
    // counts.
    co_return GetLevelID(chapter, level, mode);
}

int32_t LevelManager::GetLevelID(int32_t chapter, int32_t level, GameMode /*mode*/) {
    return ins ? ins->ActiveMap().GetLevelID(chapter, level) : -1;
}

int32_t LevelManager::GetLevelNextID(int32_t chapter, int32_t level) {
    return ins ? ins->ActiveMap().GetNextLevelID(chapter, level) : -1;
}

int32_t LevelManager::GetLevelTimeLimitMap(int32_t chapter, int32_t level) {
    // Tested before the map, so this limit also holds for a level without an entry.
    if (GameData::ins && GameData::ins->cheatMode == CheatMode::CheatForMKT) return kCheatForMKTTimeLimit;
    return ins ? ins->ActiveMap().GetTimeLimit(chapter, level) : -1;
}

int32_t LevelManager::GetTotalLevelConfigAvail() {
    return ins ? static_cast<int32_t>(ins->ActiveMap().levelSeqCnf.size()) : 0;
}

bool LevelManager::SetLevelConfsRemote(const std::string& text) {
    LevelManager& manager = Required();
    // Parsing comes before any change, so a bad text leaves both the active map and the cache as
    // they were.
    std::optional<LevelConfs> confs = LevelConfs::TryParse(text);
    if (!confs) {
        engine::Log::Error("The fetched level map does not parse and is ignored: " + text);
        return false;
    }
    // The text is stored as received, and the next Start reads it with the same parser that has
    // just accepted it.
    engine::Prefs::SetString(Static::keyCacheLevelMap, text);
    engine::Prefs::Save();
    manager.Apply(std::move(*confs));
    return true;
}

void LevelManager::PlayLevel(int32_t level) { RunPlayLevel(level).Forget(); }

void LevelManager::PlayChapter(int32_t chapter) { RunPlayChapter(chapter).Forget(); }

engine::Task<> LevelManager::RunPlayLevel(int32_t level) {
    modeCurrent = GameMode::Campaign;
    levelCurrent = level;
    Required().isLevelTutorial = false;
    // Copied before the wait: if another request changes chapterCurrent meanwhile, the identifier
    // still belongs to the chapter recorded on the next line.
    const int32_t chapter = chapterCurrent;
    GameData::SetLevelPlayCurrent(GameMode::Campaign, chapter, level);
    const int32_t levelId = co_await AsyncGetLevelMap(chapter, level, GameMode::Campaign);
    const std::string sceneName = Static::headerLevelSceneName + std::to_string(levelId);
    PopupHost::installed->CloseAllPopup();
    SceneLoader::ins->Load(sceneName).Forget();
}

engine::Task<> LevelManager::RunPlayChapter(int32_t chapter) {
    modeCurrent = GameMode::Campaign;
    levelCurrent = 0;
    chapterCurrent = chapter;
    // Only starting chapter 1 through this path sets the tutorial flag; RunPlayLevel clears it.
    Required().isLevelTutorial = chapter == 1;
    GameData::SetLevelPlayCurrent(GameMode::Campaign, chapter, 0);
    const int32_t levelId = co_await AsyncGetLevelMap(chapter, 0, GameMode::Campaign);
    // Additive loading keeps the scenes that are already open.
    engine::SceneManager::LoadSceneAsync(Static::headerLevelSceneName + std::to_string(levelId),
                                         engine::LoadSceneMode::Additive);
}

void LevelManager::Awake() {
    ins = this;
    engine::Application::runInBackground = true;
    engine::Application::SetTargetFrameRate(60);
    LevelMapSO* asset = engine::AssetCatalog::Current().Get<LevelMapSO>(Static::levelMapSOName);
    // ActiveMap has nothing to fall back on after the built-in map, so start-up stops here if it
    // is missing.
    if (!asset) throw std::runtime_error("the built-in level map \"" + Static::levelMapSOName + "\" is missing");
    asset->Load();
    levelMapSO = asset;
    MAX_LVL = static_cast<int32_t>(asset->levelConfs->levelSeqCnf.size());
}

void LevelManager::Start() {
    if (engine::Prefs::HasKey(Static::keyCacheLevelMap)) {
        const std::string text = engine::Prefs::GetString(Static::keyCacheLevelMap);
        if (std::optional<LevelConfs> confs = LevelConfs::TryParse(text)) {
            Apply(std::move(*confs));
        } else {
            // Left in place it would fail every later start the same way.
            engine::Log::Error("The cached level map does not parse and is deleted: " + text);
            engine::Prefs::DeleteKey(Static::keyCacheLevelMap);
            engine::Prefs::Save();
        }
    }
    // Set on every path: without a usable cached map the built-in one stays active.
    isReady = true;
}

}  // namespace game
