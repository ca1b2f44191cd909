/*
 * Scripts the app-update and review interfaces through AnswerQueues. Each method has a queue of
 * its own, so a test can prepare the answer to a launch before the one to its request without
 * mixing them.
 */
#pragma once
#include <vector>

#include "platform/store/AppUpdate.h"
#include "platform/store/StoreReview.h"
#include "platform/testing/AnswerQueue.h"

namespace platform::testing {

/// Each check and each update flow takes its answer from the queues; the test raises
/// `statusChanged` itself.
class FakeAppUpdate : public AppUpdate {
public:
    engine::Task<AppUpdateInfo> GetAppUpdateInfo() override { return infos.Next(); }
    engine::Task<AppUpdateResult> StartUpdate(const AppUpdateInfo& info, AppUpdateOptions options) override {
        // Recorded whatever the info says; the outcome comes from `results` alone, even for an
        // update that is not available.
        started.push_back({info, options});
        return results.Next();
    }

    struct Start {
        AppUpdateInfo info;
        AppUpdateOptions options;
    };
    AnswerQueue<AppUpdateInfo> infos;
    AnswerQueue<AppUpdateResult> results;
    std::vector<Start> started;
};

class FakeStoreReview : public StoreReview {
public:
    engine::Task<ReviewFlow> RequestReviewFlow() override { return flows.Next(); }
    engine::Task<ReviewErrorCode> LaunchReviewFlow(const ReviewFlow& flow) override {
        // The id is not checked against the flows handed out; `launches` decides whether the
        // launch succeeds.
        launched.push_back(flow.id);
        return launches.Next();
    }

    AnswerQueue<ReviewFlow> flows;
    AnswerQueue<ReviewErrorCode> launches;
    std::vector<uint64_t> launched;
};

}  // namespace platform::testing
