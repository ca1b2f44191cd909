/*
 * Gives the game static access to the player's record, which the one kept GameData object owns as
 * generalData. Awake claims ins, then Start listens for completed levels and loads the record;
 * until then Data throws, while GetCurrencyCount and isRemoveAds can answer without it. Currency
 * changes go to the record first and to analytics second. When a level is completed,
 * OnLevelCompleted rewards a first pass, marks the level as passed, adds a record for the next one
 * and queues a save.
 */
#include "core/data/GameData.h"

#include <optional>
#include <stdexcept>

#include "core/data/GeneralDataLoader.h"
#include "core/facades/AnalyticsFacade.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/object/GameObject.h"
#include "foundation/host/HEvent.h"
#include "foundation/host/HJobs.h"

namespace game {

namespace {

// The sign picks the event: 5 is reported as earned and -5 as spent, with the sign left on. A
// change of 0 is not reported.
void ReportChange(CurrencyType type, int32_t amount, std::string_view source) {
    AnalyticsFacade* analytics = AnalyticsFacade::Get();
    if (!analytics) return;
    if (amount > 0) analytics->CurrencyEarn(type, amount, source);
    else if (amount < 0) analytics->CurrencySpend(type, amount, source);
}

// Looks the level up as a campaign level whatever mode is being played. The result is -1 for a
// level that is not on the map.
int32_t IdOf(int32_t chapter, int32_t level) { return LevelManager::GetLevelID(chapter, level, GameMode::Campaign); }

}  // namespace

GeneralData& GameData::Data() {
    if (!ins || !ins->generalData) throw std::logic_error("the player data is not loaded");
    return *ins->generalData;
}

void GameData::ChangeCurrency(CurrencyType type, int32_t amount, std::string_view source) {
    Data().ChangeCurrency(type, amount);
    ReportChange(type, amount, source);
}

void GameData::SetCurrency(CurrencyType type, int32_t count, std::string_view source) {
    Data().SetCurrency(type, count);
    ReportChange(type, count, source);
}

int32_t GameData::GetCurrencyCount(CurrencyType type) {
    // Before the record is loaded the count reads as 0, so early callers need no check of their
    // own.
    if (!ins || !ins->generalData) return 0;
    return ins->generalData->GetCurrencyExits(type);
}

bool GameData::isRemoveAds() {
    // Readers such as the safe-area layout may ask before the data has loaded: the ad record
    // then counts as not bought.
    if (!ins) return false;
    // Any cheat mode other than Final counts as ads removed, even before the record is loaded.
    if (ins->cheatMode != CheatMode::Final) return true;
    return ins->generalData && ins->generalData->adsProperties->isRemoveAds;
}

void GameData::BuyRemoveAds() { Data().RemoveAds(true); }

void GameData::SetLevelPlayCurrent(GameMode mode, int32_t chapter, int32_t level) {
    Data().SetLevelPlayCurrent(mode, chapter, level);
}

int32_t GameData::GetLevelPlayCurrent() { return Data().levelData->levelCurrent; }

void GameData::LevelStart() {
    // Without a GameData object the start goes unrecorded; with one whose record is not loaded
    // yet, Data throws.
    if (!ins) return;
    Data().LevelStart();
}

void GameData::LevelLose(GameMode /*mode*/, int32_t /*level*/) {}

void GameData::UseSaveMe() { Data().UseSaveMe(); }

int32_t GameData::GetLevelSaveMe() {
    const LevelProperties* record =
        Data().levelData->Find(IdOf(LevelManager::chapterCurrent, LevelManager::levelCurrent));
    return record ? record->saveMe : 0;
}

int32_t GameData::GetLevelRetryTime(GameMode /*mode*/, int32_t chapter, int32_t level) {
    const LevelProperties* record = Data().levelData->Find(IdOf(chapter, level));
    return record ? record->retryTime : 0;
}

void GameData::UsingBooster(int32_t levelId, CurrencyType type) { Data().UsedBooster(levelId, type); }

GameData::BoosterCounts& GameData::GetAllBoosterUsing(int32_t levelId) { return Data().GetAllBoosterUsing(levelId); }

bool GameData::isPassLevel(int32_t chapter, int32_t level) { return isPassLevelID(IdOf(chapter, level)); }

bool GameData::isUnlockLevel(int32_t chapter, int32_t level) { return isUnlockLevelID(IdOf(chapter, level)); }

bool GameData::isPassLevelID(int32_t levelId) { return Data().isLevelIDCompleted(levelId); }

bool GameData::isUnlockLevelID(int32_t levelId) { return Data().isLevelIDUnlocked(levelId); }

void GameData::UnlockLevelByManual(int32_t levelId) { Data().UnlockLevelByManual(levelId); }

// Counts the unlocked levels from level 1 up to the first locked one: with 1 to 3 unlocked and 4
// locked the result is 3, whatever the state of level 5. A chapter shorter than 19 levels ends at
// the first id of -1.
int32_t GameData::GetLevelUnlockStateByChapter(int32_t chapter) {
    constexpr int32_t kLastLevel = 19;
    int32_t count = 0;
    for (int32_t level = 1; level <= kLastLevel; ++level) {
        const int32_t levelId = IdOf(chapter, level);
        if (levelId == -1) break;
        if (!isUnlockLevelID(levelId)) return count;
        ++count;
    }
    return count;
}

int32_t GameData::GetTotalLevelCampaignCompleted() {
    // OnLevelCompleted stores a record for the level after the passed one, and that record is not
    // counted: levels 1 and 2 passed plus the new record of 3 give 2.
    return static_cast<int32_t>(Data().levelData->dictLevelsData.size()) - 1;
}

// Compares ids and skips records not yet passed: with 5 and 6 passed and 7 at state 0, this gives
// 6, while GetLevelCampaignUnlock gives 7.
int32_t GameData::GetMaxLevelCampaignCompleted() {
    std::optional<int32_t> largest;
    for (const auto& [levelId, record] : Data().levelData->dictLevelsData)
        if (record.state > 0 && (!largest || levelId > *largest)) largest = levelId;
    return largest.value_or(0);
}

int32_t GameData::GetLevelCampaignUnlock() {
    std::optional<int32_t> largest;
    for (const auto& entry : Data().levelData->dictLevelsData)
        if (!largest || entry.first > *largest) largest = entry.first;
    return largest.value_or(0);
}

// Needs the loaded record: unlike Data, this reads generalData without a check.
int32_t GameData::GetSession() const { return generalData->personalData->session; }

const std::string& GameData::id() const { return generalData->personalData->id; }

void GameData::OnAfterFirstSceneLoad() {
    // A GameData that came with the scene has already set ins, and no second one is made.
    if (ins) return;
    engine::GameObject* go = engine::GameObject::Create("GameData");
    go->AddComponent<GameData>();
    // Kept like the authored one: otherwise the first scene change would leave no player data.
    engine::Object::DontDestroyOnLoad(go);
}

void GameData::Awake() {
    if (ins && ins != this) {
        // A second GameData goes away with its object before it can take over ins or initialise
        // the jobs again.
        engine::Object::DestroyImmediate(gameObject());
        return;
    }
    ins = this;
    HJobs::Init();
}

void GameData::Start() {
    HEvent::AddListener(ToString(KeyAction::Evt_LevelCompleted), HEvent::Event::Bind(this, &GameData::OnLevelCompleted));
    Load();
}

void GameData::OnDestroy() {
    // Binds the same object and method as Start did, so that the removal names the same listener.
    HEvent::RemoveListener(ToString(KeyAction::Evt_LevelCompleted), HEvent::Event::Bind(this, &GameData::OnLevelCompleted));
}

void GameData::Load() { generalData = GeneralDataLoader::Load(); }

void GameData::OnLevelCompleted(const std::vector<std::any>& /*args*/) {
    GeneralData& data = Data();
    LevelData& levelData = *data.levelData;

    // The first pass is judged on the level the level loader started; a room off the level map
    // (a test room) has no pass to reward and keeps no progress.
    const int32_t playedLevel = LevelManager::levelCurrent;
    const int32_t playedId = IdOf(LevelManager::chapterCurrent, playedLevel);
    // Has to be asked before the record is marked further down; after that the level counts as
    // completed and the reward would never be given.
    if (playedLevel != 0 && playedId != -1 && !levelData.isLevelIDCompleted(playedId)) {
        if (LevelManager* manager = LevelManager::ins) {
            manager->isFlagLevelCompleteFirstTime = true;
            if (playedLevel == 2) manager->isFlagPassLevel2FirstTime = true;
        }
        // Paid even without a LevelManager object, which only the flags need.
        ChangeCurrency(CurrencyType::GifBoxFragment, 1, Static::key_tracking_pass_level);
    }

    // Progress follows the level record's own current level.
    const int32_t chapter = levelData.chapterCurrent;
    const int32_t level = levelData.levelCurrent;
    const int32_t levelId = LevelManager::GetLevelID(chapter, level, levelData.gameModeCurrent);
    // A level without an id leaves the record unchanged, so nothing is saved for it here.
    if (levelId == -1) return;
    if (LevelProperties* record = levelData.Find(levelId)) {
        record->PassLevel();
        const int32_t nextId = LevelManager::GetLevelNextID(chapter, level);
        // The next level gets a record only if it has none: replaying an old level must not wipe
        // the state and retries of the one after it. At the last level nextId is -1 and nothing is
        // added.
        if (nextId != -1 && !levelData.Find(nextId)) {
            LevelProperties next;
            // GetLevelRetryTime returns this -1 as it stands, whereas a level without a record
            // reads as 0.
            next.retryTime = -1;
            levelData.dictLevelsData.Set(nextId, next);
        }
    } else {
        LevelProperties passed;
        // A state above 0 is what GetMaxLevelCampaignCompleted takes as passed.
        passed.state = 1;
        levelData.dictLevelsData.Set(levelId, passed);
    }
    levelData.CallDelaySave();
}

}  // namespace game
