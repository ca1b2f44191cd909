/*
 * Names dependency statuses by their enumerators, using the engine's enum reflection.
 */
#include "platform/analytics/Analytics.h"

#include "engine/core/EnumNames.h"

namespace platform {

const char* ToString(DependencyStatus status) { return engine::EnumToString(status).data(); }

}  // namespace platform
