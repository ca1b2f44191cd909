#include "foundation/audio/CommonSound.h"

namespace game {
namespace {

constexpr std::array<const char*, 20> kNames = {
    "Click",       "FormOpen",        "FormClose",     "LevelEnd",    "LevelStart", "Success",   "Meow",
    "Lose",        "Win",             "SaveMe",        "PopupAppear", "GetGold",    "GetStar",   "CurrencyFly",
    "CurrencyFlyDone", "CompassActive", "FreezeBegin", "FreezeEnd",   "GiftboxOpen", "RewardGiftbox",
};

constexpr std::array<CommonSound, 20> MakeValues() {
    std::array<CommonSound, 20> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<CommonSound>(i);
    return values;
}
constexpr std::array<CommonSound, 20> kValues = MakeValues();

}  // namespace

const char* ToString(CommonSound sound) {
    const auto i = static_cast<size_t>(sound);
    return i < kNames.size() ? kNames[i] : "";
}

bool TryParse(std::string_view text, CommonSound& sound) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (text == kNames[i]) {
            sound = kValues[i];
            return true;
        }
    return false;
}

const std::array<CommonSound, 20>& AllValues(CommonSound) { return kValues; }

}  // namespace game
