#include "platform/store/StoreReview.h"

#include <array>
#include <cstddef>

namespace platform {

const char* ToString(ReviewErrorCode error) {
    static constexpr std::array<const char*, 4> kNames{"NoError", "ErrorUnknown", "ErrorPlayStoreNotFound",
                                                       "ErrorInvalidRequest"};
    return kNames.at(static_cast<size_t>(error));
}

}  // namespace platform
