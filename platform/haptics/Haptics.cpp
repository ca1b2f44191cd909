/*
 * Gives a HapticType's name as a C string, which relies on EnumToString returning null-terminated
 * text that outlives the call.
 */
#include "platform/haptics/Haptics.h"

#include "engine/core/EnumNames.h"

namespace platform {

const char* ToString(HapticType type) { return engine::EnumToString(type).data(); }

}  // namespace platform
