#pragma once
#include <vector>

#include "engine/task/Cancellation.h"
#include "platform/store/StoreReview.h"

namespace platform {

/// Grants a flow and "shows" it after a short delay of unscaled time, keeping a record of both.
/// A flow is good for one launch; launching another or the same twice answers ErrorInvalidRequest.
class LocalStoreReview : public StoreReview {
public:
    ~LocalStoreReview() override;

    engine::Task<ReviewFlow> RequestReviewFlow() override;
    engine::Task<ReviewErrorCode> LaunchReviewFlow(const ReviewFlow& flow) override;

    /// What a request answers (NoError grants a flow).
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    /// Unscaled seconds of each answer.
    double answerSeconds = 0.3;

    [[nodiscard]] int requestCount() const { return requestCount_; }
    /// The flows launched successfully, oldest first.
    [[nodiscard]] const std::vector<uint64_t>& launched() const { return launched_; }

private:
    engine::Task<> Answer();

    int requestCount_ = 0;
    uint64_t nextFlow_ = 1;
    std::vector<uint64_t> granted_;
    std::vector<uint64_t> launched_;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace platform
