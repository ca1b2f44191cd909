/*
 * Names ad formats by their enumerators, using the engine's enum reflection.
 */
#include "platform/ads/SecondAdNetwork.h"

#include "engine/core/EnumNames.h"

namespace platform {

const char* ToString(SecondAdFormat format) { return engine::EnumToString(format).data(); }

}  // namespace platform
