/*
 * Gives the chest's star price in a form that is fit to divide by, falling back to the default
 * when the manager is absent or its value is unusable.
 */
#include "ui/popups/StarChestRule.h"

#include <string>

#include "core/config/RemoteConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace game {

namespace {
// Keeps the warning to one, as the rule may be asked for often; StaticReset covers the flag as a
// static.
bool warned = false;
engine::StaticReset warnedReset{warned};
}  // namespace

int32_t StarRequiredOpenChest() {
    if (!RemoteConfigManager::ins) return kDefaultStarRequiredOpenChest;
    const int32_t value = RemoteConfigManager::GetValue(TypeRemoteConfig::star_required_openchest);
    if (value > 0) return value;
    if (!warned) {
        warned = true;
        engine::Log::Warning("star_required_openchest " + std::to_string(value) + " is not a star count; " +
                             std::to_string(kDefaultStarRequiredOpenChest) + " is used");
    }
    return kDefaultStarRequiredOpenChest;
}

// 50 stars of 200 give 0.25. The share is not capped: 300 of 200 give 1.5, so a caller that needs
// at most 1 must limit it.
float ChestShare(int32_t stars, int32_t required) {
    return static_cast<float>(stars) / static_cast<float>(required > 0 ? required : kDefaultStarRequiredOpenChest);
}

}  // namespace game
