/*
 * Names a fetch status through the engine's enum-name helper.
 */
#include "platform/remoteconfig/RemoteConfig.h"

#include "engine/core/EnumNames.h"

namespace platform {

const char* ToString(FetchStatus status) { return engine::EnumToString(status).data(); }

}  // namespace platform
