/*
 * Resolves the stored reference afresh through LocalizationSettings at each call, so nothing
 * cached here goes stale when the locale changes.
 */
#include "engine/localization/LocalizedString.h"

#include "engine/localization/LocalizationSettings.h"

namespace engine {

std::string LocalizedString::GetLocalizedString() const {
    return LocalizationSettings::GetLocalizedString(table_, entry_, arguments_);
}

void LocalizedString::RefreshString() {
    if (IsEmpty()) return;
    StringChanged.Invoke(GetLocalizedString());
}

}  // namespace engine
