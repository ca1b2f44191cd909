/*
 * Gives the update service's availability, status and error values their text, all through the
 * same engine enum-name helper.
 */
#include "platform/store/AppUpdate.h"

#include "engine/core/EnumNames.h"

namespace platform {

const char* ToString(UpdateAvailability availability) { return engine::EnumToString(availability).data(); }

const char* ToString(AppUpdateStatus status) { return engine::EnumToString(status).data(); }

const char* ToString(AppUpdateErrorCode error) { return engine::EnumToString(error).data(); }

}  // namespace platform
