/*
 * Defines Application's static fields and converts a SystemLanguage to and from its name through
 * the enum name helpers.
 */
#include "engine/app/Application.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Statics.h"

namespace engine {

Application::State Application::s;
bool Application::runInBackground = false;

namespace {
// `s` has no such entry because the App constructor assigns it afresh.
const StaticReset runInBackgroundReset{Application::runInBackground};
}  // namespace

const char* ToString(SystemLanguage language) {
    const std::string_view name = EnumToString(language);
    return name.empty() ? "Unknown" : name.data();
}

bool TryParse(const std::string& text, SystemLanguage& language) {
    return EnumTryParse(text, language);
}

}  // namespace engine
