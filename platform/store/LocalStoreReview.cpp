/*
 * Hands out numbered review flows and accepts each number for one launch. RequestReviewFlow puts
 * the id in granted_ and LaunchReviewFlow moves it to launched_, both after the Answer delay.
 */
#include "platform/store/LocalStoreReview.h"

#include <algorithm>
#include <cmath>

#include "engine/routine/Waits.h"

namespace platform {

LocalStoreReview::~LocalStoreReview() { lifetime_.Cancel(); }

engine::Task<> LocalStoreReview::Answer() {
    const engine::CancellationToken token = lifetime_.Token();  // see Completion.h on temporaries
    co_await engine::Delay(static_cast<int>(std::llround(answerSeconds * 1000.0)), engine::DelayClock::Unscaled, token);
}

engine::Task<ReviewFlow> LocalStoreReview::RequestReviewFlow() {
    ++requestCount_;
    co_await Answer();
    // A refused request uses up no id. Ids start at 1, so the 0 returned here is not found by a
    // later launch.
    if (requestError != ReviewErrorCode::NoError) co_return ReviewFlow{requestError, 0};
    granted_.push_back(nextFlow_);
    co_return ReviewFlow{ReviewErrorCode::NoError, nextFlow_++};
}

engine::Task<ReviewErrorCode> LocalStoreReview::LaunchReviewFlow(const ReviewFlow& flow) {
    const uint64_t id = flow.id;  // the caller's flow may be gone once we resume
    co_await Answer();
    const auto it = std::find(granted_.begin(), granted_.end(), id);
    if (it == granted_.end()) co_return ReviewErrorCode::ErrorInvalidRequest;
    // Once erased, the same id fails the search above on a second launch.
    granted_.erase(it);
    launched_.push_back(id);
    co_return ReviewErrorCode::NoError;
}

}  // namespace platform
