/*
 * Settles which locale the interface uses when the app starts. Start has two paths: with a stored
 * position it selects that locale and writes nothing back, and without one it maps the device's
 * language to a position, selects it and saves it. The mapping therefore decides once, and later
 * starts follow the store. The positions are indexes into the list of available locales, so that
 * list's order and the numbers here must agree.
 */
#include "core/language/LanguageDefault.h"

#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/storage/Prefs.h"
#include "platform/core/Services.h"

namespace game {

int32_t LanguageDefault::LocalePositionFor(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    // These numbers end up in the player's saved data, so moving a locale within the list would
    // make an old stored 7 select something other than Japanese.
    switch (language) {
        case SystemLanguage::Arabic: return 0;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return 1;
        case SystemLanguage::English: return 2;
        case SystemLanguage::French: return 3;
        case SystemLanguage::German: return 4;
        case SystemLanguage::Indonesian: return 5;
        case SystemLanguage::Italian: return 6;
        case SystemLanguage::Japanese: return 7;
        case SystemLanguage::Korean: return 8;
        case SystemLanguage::Portuguese: return 9;
        case SystemLanguage::Russian: return 10;
        case SystemLanguage::Spanish: return 11;
        case SystemLanguage::Thai: return 12;
        case SystemLanguage::Vietnamese: return 13;
        default: return kDefaultLocalePosition;
    }
}

void LanguageDefault::Start() {
    const engine::LocalesProvider& locales = engine::LocalizationSettings::AvailableLocales();
    if (engine::Prefs::HasKey(keySetLanguage)) {
        const std::optional<int32_t> stored = engine::Prefs::TryGetInt(keySetLanguage);
        if (!stored) {
            // Read as a number it would be 0, which is Arabic.
            engine::Log::Warning("LanguageDefault: the stored " + keySetLanguage +
                                 " is not a whole number; the default locale is used");
            // The default position must exist in the list, as the result is dereferenced directly.
            engine::LocalizationSettings::SetSelectedLocale(*locales.LocaleAt(kDefaultLocalePosition));
            return;
        }
        const engine::Locale* locale = locales.LocaleAt(*stored);
        if (!locale) {
            // A position written by another version or damaged: the stored value is left as it is.
            engine::Log::Warning("LanguageDefault: no locale at stored position " + std::to_string(*stored) +
                                 "; the default locale is used");
            locale = locales.LocaleAt(kDefaultLocalePosition);
        }
        engine::LocalizationSettings::SetSelectedLocale(*locale);
        return;
    }
    const int32_t position = LocalePositionFor(platform::Services::device().systemLanguage());
    engine::LocalizationSettings::SetSelectedLocale(*locales.LocaleAt(position));
    // Saving the position fixes the choice: a German phone stores 4, and changing the phone to
    // French later has no effect. An unlisted language stores 2 in the same way.
    engine::Prefs::SetInt(keySetLanguage, position);
    engine::Prefs::Save();
}

}  // namespace game
