#include "core/vocabulary/GameEnums.h"

#include <array>

#include "engine/core/EnumNames.h"

namespace game {
namespace {

template <typename E>
using Names = engine::EnumName<E>;

constexpr std::array<Names<GameState>, 8> kGameStateNames{{
    {GameState::Loading, "Loading"},
    {GameState::ReadyPlay, "ReadyPlay"},
    {GameState::Playing, "Playing"},
    {GameState::FreezeTime, "FreezeTime"},
    {GameState::Pause, "Pause"},
    {GameState::TimeOut, "TimeOut"},
    {GameState::PrepairEnd, "PrepairEnd"},
    {GameState::End, "End"},
}};

constexpr std::array<Names<KeyAction>, 8> kKeyActionNames{{
    {KeyAction::None, "None"},
    {KeyAction::Evt_CampaignStart, "Evt_CampaignStart"},
    {KeyAction::Evt_LevelCompleted, "Evt_LevelCompleted"},
    {KeyAction::Evt_ItemBeginDrag, "Evt_ItemBeginDrag"},
    {KeyAction::Evt_ItemDrop, "Evt_ItemDrop"},
    {KeyAction::Evt_GamePlayChangeState, "Evt_GamePlayChangeState"},
    {KeyAction::Evt_BuyIAP, "Evt_BuyIAP"},
    {KeyAction::Evt_ChangeCurrency, "Evt_ChangeCurrency"},
}};

constexpr std::array<Names<CurrencyType>, 8> kCurrencyTypeNames{{
    {CurrencyType::None, "None"},
    {CurrencyType::BoosterFrozenTime, "BoosterFrozenTime"},
    {CurrencyType::BoosterHint, "BoosterHint"},
    {CurrencyType::BoosterCompass, "BoosterCompass"},
    {CurrencyType::Gold, "Gold"},
    {CurrencyType::Star, "Star"},
    {CurrencyType::GifBoxFragment, "GifBoxFragment"},
    {CurrencyType::BoosterMagnet, "BoosterMagnet"},
}};

constexpr std::array<Names<ItemSize>, 3> kItemSizeNames{{
    {ItemSize::Small, "Small"},
    {ItemSize::Medium, "Medium"},
    {ItemSize::Big, "Big"},
}};

constexpr std::array<Names<GameMode>, 2> kGameModeNames{{
    {GameMode::None, "None"},
    {GameMode::Campaign, "Campaign"},
}};

constexpr std::array<Names<CheatMode>, 3> kCheatModeNames{{
    {CheatMode::Final, "Final"},
    {CheatMode::CheatTester, "CheatTester"},
    {CheatMode::CheatForMKT, "CheatForMKT"},
}};

constexpr std::array<Names<AdsType>, 5> kAdsTypeNames{{
    {AdsType::Banner, "Banner"},
    {AdsType::Mrec, "Mrec"},
    {AdsType::Inter, "Inter"},
    {AdsType::Reward, "Reward"},
    {AdsType::AOA, "AOA"},
}};

constexpr std::array<Names<BannerPos>, 12> kBannerPosNames{{
    {BannerPos::None, "None"},
    {BannerPos::Menu, "Menu"},
    {BannerPos::GamePlay, "GamePlay"},
    {BannerPos::WinGame, "WinGame"},
    {BannerPos::Timeout, "Timeout"},
    {BannerPos::LoseGame, "LoseGame"},
    {BannerPos::Pause, "Pause"},
    {BannerPos::Setting, "Setting"},
    {BannerPos::Warning, "Warning"},
    {BannerPos::MoreBooster, "MoreBooster"},
    {BannerPos::NewBooster, "NewBooster"},
    {BannerPos::RateGame, "RateGame"},
}};

constexpr std::array<Names<RewardPos>, 15> kRewardPosNames{{
    {RewardPos::None, "None"},
    {RewardPos::Skip, "Skip"},
    {RewardPos::Hint, "Hint"},
    {RewardPos::SaveMe, "SaveMe"},
    {RewardPos::HomeButton, "HomeButton"},
    {RewardPos::ReplayButton, "ReplayButton"},
    {RewardPos::NextLevelButton, "NextLevelButton"},
    {RewardPos::BoosterFrozenTime, "BoosterFrozenTime"},
    {RewardPos::BoosterHint, "BoosterHint"},
    {RewardPos::BoosterCompass, "BoosterCompass"},
    {RewardPos::LevelCompleted, "LevelCompleted"},
    {RewardPos::BonusGoldLevelCompleted, "BonusGoldLevelCompleted"},
    {RewardPos::X2RewardGiftBox, "X2RewardGiftBox"},
    {RewardPos::GiveUp, "GiveUp"},
    {RewardPos::ShopGold80, "ShopGold80"},
}};

constexpr std::array<Names<AOAPos>, 4> kAOAPosNames{{
    {AOAPos::None, "None"},
    {AOAPos::FO, "FO"},
    {AOAPos::AppOpen, "AppOpen"},
    {AOAPos::SwitchApp, "SwitchApp"},
}};

constexpr std::array<Names<TypeRemoteConfig>, 16> kTypeRemoteConfigNames{{
    {TypeRemoteConfig::none, "none"},
    {TypeRemoteConfig::inter_capping, "inter_capping"},
    {TypeRemoteConfig::inter_start_level, "inter_start_level"},
    {TypeRemoteConfig::inter_capping_aftervideo, "inter_capping_aftervideo"},
    {TypeRemoteConfig::level_sequence_v3, "level_sequence_v3"},
    {TypeRemoteConfig::booster_claim_unlock, "booster_claim_unlock"},
    {TypeRemoteConfig::booster_claim_popupquickbuy, "booster_claim_popupquickbuy"},
    {TypeRemoteConfig::booster_cost_popupquickbuy, "booster_cost_popupquickbuy"},
    {TypeRemoteConfig::saveme_cost_gold, "saveme_cost_gold"},
    {TypeRemoteConfig::saveme_time, "saveme_time"},
    {TypeRemoteConfig::gold_claim_levelcomplete, "gold_claim_levelcomplete"},
    {TypeRemoteConfig::star_required_openchest, "star_required_openchest"},
    {TypeRemoteConfig::level_unlock_hint, "level_unlock_hint"},
    {TypeRemoteConfig::level_unlock_frozen, "level_unlock_frozen"},
    {TypeRemoteConfig::level_unlock_compass, "level_unlock_compass"},
    {TypeRemoteConfig::ads_net_config, "ads_net_config"},
}};

constexpr std::array<Names<ShopID>, 16> kShopIDNames{{
    {ShopID::removeads, "removeads"},
    {ShopID::quillo_removeads, "quillo_removeads"},
    {ShopID::chillpack, "chillpack"},
    {ShopID::creativebundle, "creativebundle"},
    {ShopID::quillobundle, "quillobundle"},
    {ShopID::exprorerbundle, "exprorerbundle"},
    {ShopID::legendarybundle, "legendarybundle"},
    {ShopID::starterpack, "starterpack"},
    {ShopID::superiorbundle, "superiorbundle"},
    {ShopID::goldpack1, "goldpack1"},
    {ShopID::goldpack2, "goldpack2"},
    {ShopID::goldpack3, "goldpack3"},
    {ShopID::goldpack4, "goldpack4"},
    {ShopID::goldpack5, "goldpack5"},
    {ShopID::goldpack6, "goldpack6"},
    {ShopID::None, "None"},
}};

}  // namespace

std::string_view ToString(GameState value) { return engine::NameIn(kGameStateNames, value); }
std::string_view ToString(KeyAction value) { return engine::NameIn(kKeyActionNames, value); }
std::string_view ToString(CurrencyType value) { return engine::NameIn(kCurrencyTypeNames, value); }
std::string_view ToString(ItemSize value) { return engine::NameIn(kItemSizeNames, value); }
std::string_view ToString(GameMode value) { return engine::NameIn(kGameModeNames, value); }
std::string_view ToString(CheatMode value) { return engine::NameIn(kCheatModeNames, value); }
std::string_view ToString(AdsType value) { return engine::NameIn(kAdsTypeNames, value); }
std::string_view ToString(BannerPos value) { return engine::NameIn(kBannerPosNames, value); }
std::string_view ToString(RewardPos value) { return engine::NameIn(kRewardPosNames, value); }
std::string_view ToString(AOAPos value) { return engine::NameIn(kAOAPosNames, value); }
std::string_view ToString(TypeRemoteConfig value) { return engine::NameIn(kTypeRemoteConfigNames, value); }
std::string_view ToString(ShopID value) { return engine::NameIn(kShopIDNames, value); }

bool TryParse(std::string_view text, GameState& value) { return engine::ParseIn(kGameStateNames, text, value); }
bool TryParse(std::string_view text, KeyAction& value) { return engine::ParseIn(kKeyActionNames, text, value); }
bool TryParse(std::string_view text, CurrencyType& value) { return engine::ParseIn(kCurrencyTypeNames, text, value); }
bool TryParse(std::string_view text, ItemSize& value) { return engine::ParseIn(kItemSizeNames, text, value); }
bool TryParse(std::string_view text, GameMode& value) { return engine::ParseIn(kGameModeNames, text, value); }
bool TryParse(std::string_view text, CheatMode& value) { return engine::ParseIn(kCheatModeNames, text, value); }
bool TryParse(std::string_view text, AdsType& value) { return engine::ParseIn(kAdsTypeNames, text, value); }
bool TryParse(std::string_view text, BannerPos& value) { return engine::ParseIn(kBannerPosNames, text, value); }
bool TryParse(std::string_view text, RewardPos& value) { return engine::ParseIn(kRewardPosNames, text, value); }
bool TryParse(std::string_view text, AOAPos& value) { return engine::ParseIn(kAOAPosNames, text, value); }
bool TryParse(std::string_view text, TypeRemoteConfig& value) { return engine::ParseIn(kTypeRemoteConfigNames, text, value); }
bool TryParse(std::string_view text, ShopID& value) { return engine::ParseIn(kShopIDNames, text, value); }

}  // namespace game
