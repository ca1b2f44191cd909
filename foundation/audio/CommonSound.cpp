/*
 * Names, parsing and the value list all come from the engine's enum table, so a new member needs
 * no edit here.
 */
#include "foundation/audio/CommonSound.h"

#include <array>

#include "engine/core/EnumNames.h"

namespace game {
namespace {

// Built at compile time with static lifetime, so the span from AllValues stays valid.
constexpr auto kValues = [] {
    std::array<CommonSound, engine::kEnumMembers<CommonSound>.size()> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = engine::kEnumMembers<CommonSound>[i].value;
    return values;
}();

}  // namespace

const char* ToString(CommonSound sound) { return engine::EnumToString(sound).data(); }

bool TryParse(std::string_view text, CommonSound& sound) { return engine::EnumTryParse(text, sound); }

std::span<const CommonSound> AllValues(CommonSound) { return kValues; }

}  // namespace game
