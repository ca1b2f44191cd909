#pragma once
// The app store's in-app update service: is a newer version available, and the flexible or
// immediate update flow with its states. Every answer arrives on the main loop.

#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/task/Task.h"

namespace platform {

enum class UpdateAvailability : uint8_t { Unknown = 0, UpdateNotAvailable = 1, UpdateAvailable = 2, DeveloperTriggeredUpdateInProgress = 3 };
enum class AppUpdateStatus : uint8_t { Unknown = 0, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };
enum class AppUpdateErrorCode : uint8_t {
    NoError = 0, NoErrorPartiallyAllowed, ErrorUnknown, ErrorApiNotAvailable, ErrorInvalidRequest, ErrorUpdateUnavailable,
    ErrorUpdateNotAllowed, ErrorDownloadNotPresent, ErrorUpdateInProgress, ErrorInternalError, ErrorUserCanceled,
    ErrorUpdateFailed, ErrorPlayStoreNotFound, ErrorAppNotOwned
};
enum class AppUpdateType : uint8_t { Flexible, Immediate };

/// The member's name; the game writes these into its log lines.
[[nodiscard]] const char* ToString(UpdateAvailability availability);
[[nodiscard]] const char* ToString(AppUpdateStatus status);
[[nodiscard]] const char* ToString(AppUpdateErrorCode error);

struct AppUpdateInfo {
    AppUpdateErrorCode error = AppUpdateErrorCode::NoError;
    UpdateAvailability availability = UpdateAvailability::Unknown;
    int32_t availableVersionCode = 0;
};

struct AppUpdateOptions {
    AppUpdateType type = AppUpdateType::Flexible;
    bool allowAssetPackDeletion = false;
};

struct AppUpdateResult {
    AppUpdateErrorCode error = AppUpdateErrorCode::NoError;
    AppUpdateStatus status = AppUpdateStatus::Unknown;
};

class AppUpdate {
public:
    virtual ~AppUpdate() = default;
    virtual engine::Task<AppUpdateInfo> GetAppUpdateInfo() = 0;
    /// Runs the update flow; raises `statusChanged` at each state and completes with the last one
    /// (Downloaded for a flexible update whose download finished, Installed, Failed or Canceled),
    /// or with an error and no state when the update cannot start.
    virtual engine::Task<AppUpdateResult> StartUpdate(const AppUpdateInfo& info, AppUpdateOptions options) = 0;

    /// Main thread.
    engine::MulticastAction<AppUpdateStatus> statusChanged;
};

}  // namespace platform
