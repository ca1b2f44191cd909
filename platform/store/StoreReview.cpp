/*
 * Turns a ReviewErrorCode into text through the engine's enum names.
 */
#include "platform/store/StoreReview.h"

#include "engine/core/EnumNames.h"

namespace platform {

const char* ToString(ReviewErrorCode error) { return engine::EnumToString(error).data(); }

}  // namespace platform
