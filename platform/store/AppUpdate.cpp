#include "platform/store/AppUpdate.h"

#include <array>
#include <cstddef>

namespace platform {

const char* ToString(UpdateAvailability availability) {
    static constexpr std::array<const char*, 4> kNames{"Unknown", "UpdateNotAvailable", "UpdateAvailable",
                                                       "DeveloperTriggeredUpdateInProgress"};
    return kNames.at(static_cast<size_t>(availability));
}

const char* ToString(AppUpdateStatus status) {
    static constexpr std::array<const char*, 8> kNames{"Unknown",    "Pending",   "Downloading", "Downloaded",
                                                       "Installing", "Installed", "Failed",      "Canceled"};
    return kNames.at(static_cast<size_t>(status));
}

const char* ToString(AppUpdateErrorCode error) {
    static constexpr std::array<const char*, 14> kNames{
        "NoError",           "NoErrorPartiallyAllowed", "ErrorUnknown",           "ErrorApiNotAvailable",
        "ErrorInvalidRequest", "ErrorUpdateUnavailable", "ErrorUpdateNotAllowed", "ErrorDownloadNotPresent",
        "ErrorUpdateInProgress", "ErrorInternalError",   "ErrorUserCanceled",     "ErrorUpdateFailed",
        "ErrorPlayStoreNotFound", "ErrorAppNotOwned"};
    return kNames.at(static_cast<size_t>(error));
}

}  // namespace platform
