/*
 * Copies the configured reachability once, at construction; later settings lookups do not affect
 * it.
 */
#include "platform/net/LocalReachability.h"

#include "platform/settings/Settings.h"

namespace platform {

LocalReachability::LocalReachability() : reachability_(Settings::Current().network.reachability) {}

}  // namespace platform
