#pragma once
// The app store's in-app review: ask for a review flow, then launch it. Answers arrive on the
// main loop; the store decides on its own whether the player actually sees a review card.

#include <cstdint>

#include "engine/task/Task.h"

namespace platform {

enum class ReviewErrorCode : uint8_t { NoError, ErrorUnknown, ErrorPlayStoreNotFound, ErrorInvalidRequest };

/// The member's name.
[[nodiscard]] const char* ToString(ReviewErrorCode error);

/// A flow the store granted; valid for one launch.
struct ReviewFlow {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    uint64_t id = 0;
};

class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual engine::Task<ReviewFlow> RequestReviewFlow() = 0;
    virtual engine::Task<ReviewErrorCode> LaunchReviewFlow(const ReviewFlow& flow) = 0;
};

}  // namespace platform
