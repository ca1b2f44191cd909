#include "foundation/audio/CommonSound.h"

#include "engine/core/EnumNames.h"

namespace game {
namespace {

using Name = engine::EnumName<CommonSound>;
constexpr std::array<Name, 20> kNames{{
    {CommonSound::Click, "Click"},
    {CommonSound::FormOpen, "FormOpen"},
    {CommonSound::FormClose, "FormClose"},
    {CommonSound::LevelEnd, "LevelEnd"},
    {CommonSound::LevelStart, "LevelStart"},
    {CommonSound::Success, "Success"},
    {CommonSound::Meow, "Meow"},
    {CommonSound::Lose, "Lose"},
    {CommonSound::Win, "Win"},
    {CommonSound::SaveMe, "SaveMe"},
    {CommonSound::PopupAppear, "PopupAppear"},
    {CommonSound::GetGold, "GetGold"},
    {CommonSound::GetStar, "GetStar"},
    {CommonSound::CurrencyFly, "CurrencyFly"},
    {CommonSound::CurrencyFlyDone, "CurrencyFlyDone"},
    {CommonSound::CompassActive, "CompassActive"},
    {CommonSound::FreezeBegin, "FreezeBegin"},
    {CommonSound::FreezeEnd, "FreezeEnd"},
    {CommonSound::GiftboxOpen, "GiftboxOpen"},
    {CommonSound::RewardGiftbox, "RewardGiftbox"},
}};

constexpr std::array<CommonSound, 20> MakeValues() {
    std::array<CommonSound, 20> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = kNames[i].value;
    return values;
}
constexpr std::array<CommonSound, 20> kValues = MakeValues();

}  // namespace

const char* ToString(CommonSound sound) {
    // The names are literals, so their text is terminated.
    const std::string_view name = engine::NameIn(kNames, sound);
    return name.empty() ? "" : name.data();
}

bool TryParse(std::string_view text, CommonSound& sound) { return engine::ParseIn(kNames, text, sound); }

const std::array<CommonSound, 20>& AllValues(CommonSound) { return kValues; }

}  // namespace game
