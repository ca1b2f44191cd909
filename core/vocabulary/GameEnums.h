#pragma once
// The closed sets the whole game shares. Where a member's name is a key (an event name, a remote
// key, a product identifier, a saved map key), ToString gives exactly that name.

#include <cstdint>
#include <string_view>

namespace game {

/// The state of the running level; interaction is allowed only in Playing and FreezeTime.
enum class GameState : int32_t {
    Loading = 0, ReadyPlay = 1, Playing = 2, FreezeTime = 3, Pause = 4, TimeOut = 5, PrepairEnd = 6, End = 7
};

/// The event names of the event bus.
enum class KeyAction : int32_t {
    None = 0, Evt_CampaignStart = 1, Evt_LevelCompleted = 2, Evt_ItemBeginDrag = 3, Evt_ItemDrop = 4,
    Evt_GamePlayChangeState = 5, Evt_BuyIAP = 6, Evt_ChangeCurrency = 7
};

/// The wallet entries and boosters.
enum class CurrencyType : int32_t {
    None = 0, BoosterFrozenTime = 1, BoosterHint = 2, BoosterCompass = 3, Gold = 4, Star = 5,
    GifBoxFragment = 6, BoosterMagnet = 7
};

/// The size class of a room object.
enum class ItemSize : int32_t { Small = 0, Medium = 1, Big = 2 };

enum class GameMode : int32_t { None = 0, Campaign = 1 };

/// The build's test mode, authored on the GameData object.
enum class CheatMode : int32_t { Final = 0, CheatTester = 1, CheatForMKT = 2 };

enum class AdsType : int32_t { Banner = 0, Mrec = 1, Inter = 2, Reward = 3, AOA = 4 };

/// Where a banner or medium rectangle is requested.
enum class BannerPos : int32_t {
    None = 0, Menu = 1, GamePlay = 2, WinGame = 3, Timeout = 4, LoseGame = 5, Pause = 6, Setting = 7,
    Warning = 8, MoreBooster = 9, NewBooster = 10, RateGame = 11
};

/// Where an interstitial or a rewarded video is requested.
enum class RewardPos : int32_t {
    None = 0, Skip = 1, Hint = 2, SaveMe = 3, HomeButton = 4, ReplayButton = 5, NextLevelButton = 6,
    BoosterFrozenTime = 7, BoosterHint = 8, BoosterCompass = 9, LevelCompleted = 10,
    BonusGoldLevelCompleted = 11, X2RewardGiftBox = 12, GiveUp = 13, ShopGold80 = 14
};

/// The app-open ad placements.
enum class AOAPos : int32_t { None = 0, FO = 1, AppOpen = 2, SwitchApp = 3 };

/// The remote-configuration keys.
enum class TypeRemoteConfig : int32_t {
    none = 0, inter_capping = 1, inter_start_level = 2, inter_capping_aftervideo = 3, level_sequence_v3 = 4,
    booster_claim_unlock = 5, booster_claim_popupquickbuy = 6, booster_cost_popupquickbuy = 7,
    saveme_cost_gold = 8, saveme_time = 9, gold_claim_levelcomplete = 10, star_required_openchest = 11,
    level_unlock_hint = 12, level_unlock_frozen = 13, level_unlock_compass = 14, ads_net_config = 15
};

/// The in-app products; None is the shop's free gold card, not a store product.
enum class ShopID : int32_t {
    removeads = 0, quillo_removeads = 1, chillpack = 2, creativebundle = 3, quillobundle = 4,
    exprorerbundle = 5, legendarybundle = 6, starterpack = 7, superiorbundle = 8, goldpack1 = 9,
    goldpack2 = 10, goldpack3 = 11, goldpack4 = 12, goldpack5 = 13, goldpack6 = 14, None = 15
};

[[nodiscard]] std::string_view ToString(GameState value);
[[nodiscard]] std::string_view ToString(KeyAction value);
[[nodiscard]] std::string_view ToString(CurrencyType value);
[[nodiscard]] std::string_view ToString(ItemSize value);
[[nodiscard]] std::string_view ToString(GameMode value);
[[nodiscard]] std::string_view ToString(CheatMode value);
[[nodiscard]] std::string_view ToString(AdsType value);
[[nodiscard]] std::string_view ToString(BannerPos value);
[[nodiscard]] std::string_view ToString(RewardPos value);
[[nodiscard]] std::string_view ToString(AOAPos value);
[[nodiscard]] std::string_view ToString(TypeRemoteConfig value);
[[nodiscard]] std::string_view ToString(ShopID value);

bool TryParse(std::string_view text, GameState& value);
bool TryParse(std::string_view text, KeyAction& value);
bool TryParse(std::string_view text, CurrencyType& value);
bool TryParse(std::string_view text, ItemSize& value);
bool TryParse(std::string_view text, GameMode& value);
bool TryParse(std::string_view text, CheatMode& value);
bool TryParse(std::string_view text, AdsType& value);
bool TryParse(std::string_view text, BannerPos& value);
bool TryParse(std::string_view text, RewardPos& value);
bool TryParse(std::string_view text, AOAPos& value);
bool TryParse(std::string_view text, TypeRemoteConfig& value);
bool TryParse(std::string_view text, ShopID& value);

}  // namespace game
