#pragma once
// The player data store's component and facade. One instance, on a kept object of the first
// scene (cheatMode is authored there); the static operations reach it through `ins`.
//
// Lifecycle: Awake registers the first instance in `ins` (a later one destroys its object at
// once) and prepares the save files; Start subscribes to "Evt_LevelCompleted" and loads the
// aggregate, migrating once from the key-value entry "GeneralData"; from then on isDataAvail().
// The personal record is written inside each changing call, the level and ad records one yield
// of the main loop later.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/GeneralData.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

class GameData : public engine::Behaviour {
public:
    using BoosterCounts = LevelData::BoosterCounts;

    static inline engine::Ref<GameData> ins;
    static inline engine::StaticReset insReset{ins};

    /// Null until loaded on the first frame.
    std::unique_ptr<GeneralData> generalData;
    /// Authored on the scene object.
    CheatMode cheatMode = CheatMode::Final;

    // The facade. Unless stated, an operation needs a loaded GameData (it throws without one),
    // and "the current level" is LevelManager's chapterCurrent and levelCurrent.

    /// Adds the signed amount, saves, publishes "Evt_ChangeCurrency" (also for 0), then reports
    /// a positive amount as earned and a negative one as spent when an analytics facade is installed.
    static void ChangeCurrency(CurrencyType type, int32_t amount, std::string_view source);
    /// Sets the count and saves; publishes nothing; reports like ChangeCurrency.
    static void SetCurrency(CurrencyType type, int32_t count, std::string_view source);
    /// The wallet entry; 0 when absent or when no GameData exists.
    [[nodiscard]] static int32_t GetCurrencyCount(CurrencyType type);
    /// True in every build whose cheatMode is not Final, or once remove-ads was bought.
    [[nodiscard]] static bool isRemoveAds();
    static void BuyRemoveAds();
    /// Stores the level being started in the level record; does not save.
    static void SetLevelPlayCurrent(GameMode mode, int32_t chapter, int32_t level);
    [[nodiscard]] static int32_t GetLevelPlayCurrent();
    /// A start of the level record's current level (retryTime + 1, or a new record at 0);
    /// does nothing when no GameData exists.
    static void LevelStart();
    static void LevelLose(GameMode mode, int32_t level);
    /// One more save-me for the level record's current level.
    static void UseSaveMe();
    [[nodiscard]] static int32_t GetLevelSaveMe();
    /// 0 without a record; the mode is ignored.
    [[nodiscard]] static int32_t GetLevelRetryTime(GameMode mode, int32_t chapter, int32_t level);
    static void UsingBooster(int32_t levelId, CurrencyType type);
    /// The level record's own booster map (live), or an empty map when it has no record; good
    /// until the progress store next changes.
    [[nodiscard]] static BoosterCounts& GetAllBoosterUsing(int32_t levelId);
    [[nodiscard]] static bool isPassLevel(int32_t chapter, int32_t level);
    [[nodiscard]] static bool isUnlockLevel(int32_t chapter, int32_t level);
    [[nodiscard]] static bool isPassLevelID(int32_t levelId);
    [[nodiscard]] static bool isUnlockLevelID(int32_t levelId);
    /// Adds an unlocked record; nothing changes for an identifier that has one.
    static void UnlockLevelByManual(int32_t levelId);
    /// The position, among the chapter's levels 1..19 that the map knows, of the first one not
    /// unlocked; the number of those levels when all are.
    [[nodiscard]] static int32_t GetLevelUnlockStateByChapter(int32_t chapter);
    /// Records in the progress store minus one.
    [[nodiscard]] static int32_t GetTotalLevelCampaignCompleted();
    /// The largest passed level identifier, 0 when none.
    [[nodiscard]] static int32_t GetMaxLevelCampaignCompleted();
    /// The largest level identifier in the progress store, 0 when it is empty.
    [[nodiscard]] static int32_t GetLevelCampaignUnlock();

    // Instance operations.
    [[nodiscard]] int32_t GetSession() const;
    [[nodiscard]] const std::string& id() const;
    [[nodiscard]] bool isDataAvail() const { return generalData != nullptr; }
    [[nodiscard]] bool isCheatForMKT() const { return cheatMode == CheatMode::CheatForMKT; }
    [[nodiscard]] bool isCheatForTester() const { return cheatMode == CheatMode::CheatTester; }
    [[nodiscard]] GeneralData* GetData() { return generalData.get(); }

    /// The start hook: content's first scene calls it once, after building the scene and before
    /// its first frame. When no GameData is registered it makes one on a new object "GameData",
    /// with cheatMode Final, kept across scene loads like the authored one.
    static void OnAfterFirstSceneLoad();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static GeneralData& Data();
    void OnLevelCompleted(const std::vector<std::any>& args);
    void Load();
};

}  // namespace game
