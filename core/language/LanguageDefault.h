#pragma once
// Chooses the interface language on the first run from the phone's language, and restores the
// player's choice on later runs.

#include <cstdint>
#include <string>

#include "engine/app/Application.h"
#include "engine/object/Behaviour.h"

namespace game {

class LanguageDefault : public engine::Behaviour {
public:
    /// Key-value key of the chosen locale's position in the list of available locales.
    std::string keySetLanguage = "keySetLanguage";
    /// English: the locale of every language without a translation, and of a stored position
    /// that is outside the list or not a whole number.
    static constexpr int32_t kDefaultLocalePosition = 2;

    /// The position (0 to 13) chosen on a first run for a system language.
    [[nodiscard]] static int32_t LocalePositionFor(engine::SystemLanguage language);

    void Start() override;
};

}  // namespace game
