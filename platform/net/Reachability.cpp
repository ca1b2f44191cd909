#include "platform/net/Reachability.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {
constexpr std::array<const char*, 3> kNames{"NotReachable", "ViaCarrier", "ViaLocalArea"};
}  // namespace

const char* ToString(NetworkReachability reachability) { return kNames.at(static_cast<size_t>(reachability)); }

bool TryParse(std::string_view text, NetworkReachability& reachability) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (text == kNames[i]) {
            reachability = static_cast<NetworkReachability>(i);
            return true;
        }
    }
    return false;
}

}  // namespace platform
