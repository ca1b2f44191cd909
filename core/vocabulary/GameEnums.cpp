/*
 * Converts the game's enums to text and back by forwarding to the engine's enum templates, so the
 * conversion rules live in one place. The ToString and TryParse blocks cover the same enums in the
 * same order, and overload resolution picks the enum from the argument's type.
 */
#include "core/vocabulary/GameEnums.h"

#include "engine/core/EnumNames.h"

namespace game {

// The returned view does not own its characters; how long they stay valid is decided by
// EnumToString.
std::string_view ToString(GameState value) { return engine::EnumToString(value); }
std::string_view ToString(KeyAction value) { return engine::EnumToString(value); }
std::string_view ToString(CurrencyType value) { return engine::EnumToString(value); }
std::string_view ToString(ItemSize value) { return engine::EnumToString(value); }
std::string_view ToString(GameMode value) { return engine::EnumToString(value); }
std::string_view ToString(CheatMode value) { return engine::EnumToString(value); }
std::string_view ToString(AdsType value) { return engine::EnumToString(value); }
std::string_view ToString(BannerPos value) { return engine::EnumToString(value); }
std::string_view ToString(RewardPos value) { return engine::EnumToString(value); }
std::string_view ToString(AOAPos value) { return engine::EnumToString(value); }
std::string_view ToString(TypeRemoteConfig value) { return engine::EnumToString(value); }
std::string_view ToString(ShopID value) { return engine::EnumToString(value); }

// The type of the second argument selects the enum, so a caller declares a variable of the wanted
// type first. Check the returned bool before using that variable.
bool TryParse(std::string_view text, GameState& value) { return engine::EnumTryParse(text, value); }
bool TryParse(std::string_view text, KeyAction& value) { return engine::EnumTryParse(text, value); }
bool TryParse(std::string_view text, CurrencyType& value) { return engine::EnumTryParse(text, value); }
bool TryParse(std::string_view text, ItemSize& value) { return engine::EnumTryParse(text, value); }
bool TryParse(std::string_view text, GameMode& value) { return engine::EnumTryParse(text, value); }
bool TryParse(std::string_view text, CheatMode& value) { return engine::EnumTryParse(text, value); }
bool TryParse(std::string_view text, AdsType& value) { return engine::EnumTryParse(text, value); }
bool TryParse(std::string_view text, BannerPos& value) { return engine::EnumTryParse(text, value); }
bool TryParse(std::string_view text, RewardPos& value) { return engine::EnumTryParse(text, value); }
bool TryParse(std::string_view text, AOAPos& value) { return engine::EnumTryParse(text, value); }
bool TryParse(std::string_view text, TypeRemoteConfig& value) { return engine::EnumTryParse(text, value); }
// A new enum needs a line here and one in the ToString block, or its text converts in one
// direction only.
bool TryParse(std::string_view text, ShopID& value) { return engine::EnumTryParse(text, value); }

}  // namespace game
