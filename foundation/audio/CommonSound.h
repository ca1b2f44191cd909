#pragma once
// The common sound effects; each one's asset key is "sfx-" followed by its member name.

#include <cstdint>
#include <span>
#include <string_view>

namespace game {

enum class CommonSound : int32_t {
    Click = 0,
    FormOpen = 1,
    FormClose = 2,
    LevelEnd = 3,
    LevelStart = 4,
    Success = 5,
    Meow = 6,
    Lose = 7,
    Win = 8,
    SaveMe = 9,
    PopupAppear = 10,
    GetGold = 11,
    GetStar = 12,  ///< has no clip of its own: its four variants are "sfx-GetStar1" to "sfx-GetStar4"
    CurrencyFly = 13,
    CurrencyFlyDone = 14,
    CompassActive = 15,
    FreezeBegin = 16,
    FreezeEnd = 17,
    GiftboxOpen = 18,
    RewardGiftbox = 19,
};

/// The member's name as written above; "" for a value that is no member.
[[nodiscard]] const char* ToString(CommonSound sound);
bool TryParse(std::string_view text, CommonSound& sound);
/// Every member in ascending order of value.
[[nodiscard]] std::span<const CommonSound> AllValues(CommonSound);

}  // namespace game
