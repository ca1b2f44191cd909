/*
 * Searches the ordered locale list by code or position, giving null or -1 when nothing matches;
 * returned pointers refer into the provider's own list.
 */
#include "engine/localization/Locale.h"

namespace engine {

const Locale* LocalesProvider::GetLocale(std::string_view code) const {
    for (const Locale& locale : locales_)
        if (locale.code == code) return &locale;
    return nullptr;
}

const Locale* LocalesProvider::LocaleAt(int position) const {
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (position < 0 || static_cast<size_t>(position) >= locales_.size()) return nullptr;
    return &locales_[static_cast<size_t>(position)];
}

int LocalesProvider::IndexOf(const Locale& locale) const {
    for (size_t i = 0; i < locales_.size(); ++i)
        if (locales_[i] == locale) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
