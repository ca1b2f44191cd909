/*
 * Keeps the progress store and decides which record a change belongs to. LevelStart and UseSaveMe
 * work on the level last given to SetLevelPlay, so that call must come first, while the booster
 * and unlock methods take an identifier. Identifiers come from LevelManager's map, where -1 stands
 * for a level it doesn't know. Gameplay changes to the store end in a deferred save; Default,
 * SetLevelPlay and the migration leave saving to their caller.
 */
#include "core/data/LevelData.h"

#include <stdexcept>
#include <string>

#include "core/data/DeferredSave.h"
#include "core/levelmap/LevelManager.h"

namespace game {

void LevelData::Default() {
    dictLevelsData.clear();
    LevelProperties first;
    first.state = 0;
    // The first LevelStart finds this record and adds 1, so it ends at 0, the same value as a
    // level whose record is created by its first start.
    first.retryTime = -1;
    first.playTime = 0;
    dictLevelsData.Set(LevelManager::GetLevelID(1, 1, GameMode::Campaign), first);
}

void LevelData::SetLevelPlay(GameMode mode, int32_t chapter, int32_t level) {
    gameModeCurrent = mode;
    chapterCurrent = chapter;
    levelCurrent = level;
}

void LevelData::CallDelaySave() const { SaveDeferred<LevelData>(*this); }

LevelProperties* LevelData::Find(int32_t levelId) {
    const auto it = dictLevelsData.find(levelId);
    return it == dictLevelsData.end() ? nullptr : &it->second;
}

const LevelProperties* LevelData::Find(int32_t levelId) const {
    const auto it = dictLevelsData.find(levelId);
    return it == dictLevelsData.end() ? nullptr : &it->second;
}

// No record means locked, so both queries answer false for an unknown identifier instead of
// throwing.
bool LevelData::isLevelIDCompleted(int32_t levelId) const {
    const LevelProperties* record = Find(levelId);
    return record && record->isPassLevel();
}

bool LevelData::isLevelIDUnlocked(int32_t levelId) const {
    const LevelProperties* record = Find(levelId);
    return record && record->isUnlockLevel();
}

void LevelData::UnlockLevelByManual(int32_t levelId) {
    // A record already there (passed or started) is kept as it is.
    if (Find(levelId)) return;
    dictLevelsData.Set(levelId, LevelProperties{});
    CallDelaySave();
}

void LevelData::LevelStart() {
    const int32_t levelId = CurrentLevelId();
    if (levelId == -1) return;
    if (LevelProperties* record = Find(levelId)) {
        record->RetryGame();
    } else {
        // The menu shows the home room on every visit; only its pass is progress.
        if (levelCurrent == 0) return;
        dictLevelsData.Set(levelId, LevelProperties{});
    }
    CallDelaySave();
}

void LevelData::UseSaveMe() {
    const int32_t levelId = CurrentLevelId();
    // The home room has a record only once something else has added one; until then its save-me is
    // dropped quietly here, where Existing would throw.
    if (levelId == -1 || (levelCurrent == 0 && !Find(levelId))) return;
    Existing(levelId).UseSaveMe();
    CallDelaySave();
}

void LevelData::UsedBooster(int32_t levelId, CurrencyType type) {
    if (levelId == -1) return;
    Existing(levelId).UseBooster(type);
    CallDelaySave();
}

LevelData::BoosterCounts& LevelData::GetAllBoosterUsing(int32_t levelId) {
    if (LevelProperties* record = Find(levelId)) return record->dictBoosterUsed;
    // Callers get a mutable reference and may have written into the scratch map, so it is emptied
    // before it is lent again. All levels without a record share this one map.
    noRecordBoosters_.clear();
    return noRecordBoosters_;
}

bool LevelData::MigrateCampaignProperties(const LevelMap& campaign) {
    // A store that already has records is newer than the campaign map and must not be mixed with
    // it.
    if (campaign.empty() || !dictLevelsData.empty()) return false;
    for (const auto& [levelNumber, record] : campaign) {
        const int32_t levelId = LevelManager::GetLevelID(1, levelNumber, GameMode::Campaign);
        // A level the map no longer knows would all land on -1 and make unknown levels count
        // as unlocked; such entries are dropped, and of two entries for one level the first wins.
        if (levelId == -1 || Find(levelId)) continue;
        dictLevelsData.Set(levelId, record);
    }
    // Also true when the loop dropped every entry, so the store can still be empty here; Migrate
    // follows up with EnsureAnyLevel.
    return true;
}

int32_t LevelData::CurrentLevelId() const { return LevelManager::GetLevelID(chapterCurrent, levelCurrent, gameModeCurrent); }

LevelProperties& LevelData::Existing(int32_t levelId) {
    LevelProperties* record = Find(levelId);
    if (!record) throw std::logic_error("level " + std::to_string(levelId) + " has no progress record");
    return *record;
}

}  // namespace game
