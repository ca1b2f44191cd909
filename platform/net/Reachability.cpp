/*
 * Converts reachability values to and from text, handing both directions to the engine's enum-name
 * helpers.
 */
#include "platform/net/Reachability.h"

#include "engine/core/EnumNames.h"

namespace platform {

const char* ToString(NetworkReachability reachability) { return engine::EnumToString(reachability).data(); }

bool TryParse(std::string_view text, NetworkReachability& reachability) {
    return engine::EnumTryParse(text, reachability);
}

}  // namespace platform
