#include "platform/ads/SecondAdNetwork.h"

#include <array>
#include <cstddef>

namespace platform {

const char* ToString(SecondAdFormat format) {
    static constexpr std::array<const char*, 5> kNames{"Native", "Banner", "AppOpen", "Interstitial", "Rewarded"};
    return kNames.at(static_cast<size_t>(format));
}

}  // namespace platform
