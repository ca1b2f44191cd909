#include "platform/remoteconfig/RemoteConfig.h"

#include <array>
#include <cstddef>

namespace platform {

const char* ToString(FetchStatus status) {
    static constexpr std::array<const char*, 3> kNames{"Success", "Failure", "Pending"};
    return kNames.at(static_cast<size_t>(status));
}

}  // namespace platform
