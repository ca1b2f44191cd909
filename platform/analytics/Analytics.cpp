#include "platform/analytics/Analytics.h"

#include <array>
#include <cstddef>

namespace platform {

const char* ToString(DependencyStatus status) {
    static constexpr std::array<const char*, 8> kNames{
        "Available",           "UnavailableDisabled", "UnavailableInvalid",        "UnavailableMissing",
        "UnavailablePermission", "UnavailableUpdating", "UnavailableUpdaterequired", "UnavailableOther"};
    return kNames.at(static_cast<size_t>(status));
}

}  // namespace platform
