#pragma once
// The game's constant table, its few live flags, and the start hook that loads the tuning asset
// and starts the once-a-second connectivity poll.

#include <array>
#include <cstdint>
#include <string>

#include "core/statics/GameStatic.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Statics.h"
#include "engine/object/Ref.h"

namespace game {

class Static {
public:
    Static() = delete;

    using BoosterCounts = engine::OrderedMap<CurrencyType, int32_t>;

    /// Null until the start hook has loaded "StaticSO"; the catalog keeps the asset for the run.
    static inline engine::Ref<GameStatic> gameStatic;

    static inline const std::string levelMapSOName = "levelMapSO";
    static inline const std::string keyCacheLevelMap = "level_map_v2";
    /// Scene name of the shared in-level interface and prefix of every level scene name.
    static inline const std::string headerLevelSceneName = "Level";
    /// Live: set by the update service when an update was installed, cleared by the popup host.
    static inline bool isFlagNewVersionInstalledAvailble = false;
    static inline const std::string keyUnlockMoveTarget = "UnlockMoveTarget";
    static inline const std::string keyUnlockFreezeTime = "UnlockFreezeTime";
    static inline const std::string keyUnlockCompass = "UnlockCompass";
    /// Milliseconds.
    static constexpr int32_t timeFreezeGamePlay = 14000;
    /// Milliseconds.
    static constexpr int32_t timeAnimCloseFreezeGamePlay = 1000;
    /// Seconds.
    static constexpr float timeMoveHandTutorialUI = 0.5f;
    /// Seconds without a placement before the Hint and Compass buttons start to shake.
    static constexpr float timeCheckBoosterMoveTarget = 10.0f;
    static inline const std::string desHint = "Hint: Move an object to the correct location";
    static inline const engine::OrderedMap<CurrencyType, std::string> dictBoosterName{
        {CurrencyType::BoosterHint, "Hint"},
        {CurrencyType::BoosterCompass, "Compass"},
        {CurrencyType::BoosterFrozenTime, "Frozen Time"},
    };
    static inline const engine::OrderedMap<CurrencyType, std::string> dictBoosterDesc{
        {CurrencyType::BoosterHint, "Move an object to the correct location"},
        {CurrencyType::BoosterCompass, "Find the location of 3 objects in 15 seconds"},
        {CurrencyType::BoosterFrozenTime, "Freeze time for 30 seconds"},
    };
    /// Boosters granted when a booster unlocks (fallback of the remote booster_claim_unlock).
    static inline const BoosterCounts dictBoosterUnlock{
        {CurrencyType::BoosterHint, 2}, {CurrencyType::BoosterFrozenTime, 1}, {CurrencyType::BoosterCompass, 1}};
    /// Boosters granted per quick buy (fallback of booster_claim_popupquickbuy).
    static inline const BoosterCounts dictBoosterAddPopupQuickBuy{
        {CurrencyType::BoosterHint, 1}, {CurrencyType::BoosterFrozenTime, 1}, {CurrencyType::BoosterCompass, 1}};
    /// Gold price of one quick buy (fallback of booster_cost_popupquickbuy).
    static inline const BoosterCounts dictBoosterCostGoldPopupQuickBuy{
        {CurrencyType::BoosterHint, 300}, {CurrencyType::BoosterFrozenTime, 600}, {CurrencyType::BoosterCompass, 500}};
    /// Font size of a booster button's count: [0] for the "+" shown when none is owned, [1] for the count.
    static constexpr std::array<int32_t, 2> fontSizeTextBooster{65, 45};
    static constexpr int32_t GoldRewardLevelCompleteBase = 20;
    static constexpr int32_t fragmentRequiredToOpenGiftbox = 5;
    /// Live: interstitials shown in this run.
    static inline int32_t interShowOnSession = 0;
    // Source texts of wallet changes, passed on to analytics.
    static inline const std::string key_tracking_pass_level = "level_complete";
    static inline const std::string key_tracking_using_gameplay = "using_gameplay";
    static inline const std::string key_tracking_unlock_booster = "unlock_booster";
    static inline const std::string key_tracking_poup_quickbuy_ads = "popup_quickbuy_ads";
    static inline const std::string key_tracking_poup_quickbuy_gold = "popup_quickbuy_gold";
    static inline const std::string key_tracking_open_cheststar = "open_chest_star";
    static inline const std::string key_tracking_removeads = "removeads";
    static inline const std::string key_tracking_x2giftbox = "x2giftbox";
    static inline const std::string key_tracking_giftbox = "giftbox";
    static inline const std::string keyRate = "RateDone";
    static inline const std::string keySavePackGold = "lastTimeGoldFree80";
    static inline const std::string LocalizeTable = "LocalizeTable";
    /// Live: the result of the last connectivity probe that completed; false until one has.
    static inline bool isNetWorkConnected = false;

    /// A new tally: BoosterFrozenTime 0, BoosterHint 0, BoosterCompass 0, in that order.
    [[nodiscard]] static BoosterCounts NewDictBooster();

    /// The orthographic size that shows as much width as `size` does at the 9:21 reference
    /// aspect, for the main camera's aspect. Needs the loaded asset and a main camera.
    [[nodiscard]] static float GetOthorSize(float size);
    /// GetOthorSize times 1.3, for the menu's view of the home room.
    [[nodiscard]] static float GetOthorSizeOnMenu(float size);

    /// The start hook: content's first scene calls it once, after building the scene and before
    /// its first frame. Loads "StaticSO" and registers LoopCheckInternet on the per-second list.
    static void OnAfterFirstSceneLoad();
    /// Starts one connectivity probe; its answer, when it comes, becomes isNetWorkConnected.
    static void LoopCheckInternet();

private:
    static inline engine::StaticReset gameStaticReset{gameStatic};
    static inline engine::StaticReset isFlagNewVersionInstalledAvailbleReset{isFlagNewVersionInstalledAvailble};
    static inline engine::StaticReset interShowOnSessionReset{interShowOnSession};
    static inline engine::StaticReset isNetWorkConnectedReset{isNetWorkConnected};
};

}  // namespace game
