#include <vector>

#include <gtest/gtest.h>

#include "Stepping.h"
#include "engine/app/Application.h"
#include "platform/core/Services.h"
#include "platform/intents/LocalIntents.h"
#include "platform/store/LocalAppUpdate.h"
#include "platform/store/LocalStoreReview.h"

namespace platform::testing {
namespace {

// Uses EXPECT because GoogleTest's ASSERT macros can't be used in a function that returns a value.
// A task made in the call's argument lives until the whole expression ends, so binding it by
// reference is enough.
template <typename T>
T Await(engine::testing::World& world, const engine::Task<T>& task) {
    EXPECT_TRUE(StepUntilDone(world, task));
    return task.GetResult();
}

TEST(LocalAppUpdateTest, ThisMachineHasNoUpdateByDefault) {
    engine::testing::World world;
    const AppUpdateInfo info = Await(world, Services::appUpdate().GetAppUpdateInfo());
    EXPECT_EQ(info.error, AppUpdateErrorCode::NoError);
    EXPECT_EQ(info.availability, UpdateAvailability::UpdateNotAvailable);

    // Starting without an available update is answered with an error in the result, and the status
    // stays Unknown because no flow began.
    const AppUpdateResult result = Await(world, Services::appUpdate().StartUpdate(info, {}));
    EXPECT_EQ(result.error, AppUpdateErrorCode::ErrorUpdateUnavailable);
    EXPECT_EQ(result.status, AppUpdateStatus::Unknown);
}

TEST(LocalAppUpdateTest, AnUpdateFlowWalksItsStates) {
    using S = AppUpdateStatus;
    struct Case {
        AppUpdateType type;
        S endsWith;
        std::vector<S> states;
    };
    // `endsWith` is where the flow is told to stop, and the type can carry it further. A Flexible
    // update set to Downloaded stops there, while an Immediate one goes on through Installing to
    // Installed.
    const Case cases[] = {
        {AppUpdateType::Flexible, S::Downloaded, {S::Pending, S::Downloading, S::Downloaded}},
        {AppUpdateType::Flexible, S::Installed, {S::Pending, S::Downloading, S::Downloaded, S::Installing, S::Installed}},
        {AppUpdateType::Immediate, S::Downloaded, {S::Pending, S::Downloading, S::Downloaded, S::Installing, S::Installed}},
        {AppUpdateType::Flexible, S::Canceled, {S::Pending, S::Downloading, S::Canceled}},
        {AppUpdateType::Immediate, S::Failed, {S::Pending, S::Downloading, S::Failed}},
    };
    engine::testing::World world;
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.endsWith));
        // A new service for each case keeps handlers, settings and the list of started updates
        // from carrying over, so exactly one start is expected below.
        auto& update = Services::Install<LocalAppUpdate>();
        update.info.availability = UpdateAvailability::UpdateAvailable;
        update.flowEndsWith = c.endsWith;
        std::vector<S> seen;
        // Subscribed before StartUpdate so that the first state, Pending, is seen too.
        update.statusChanged.Add([&](S status) { seen.push_back(status); });
        const AppUpdateInfo info = Await(world, update.GetAppUpdateInfo());
        const AppUpdateResult result = Await(world, update.StartUpdate(info, {c.type, false}));
        // Holds for the Canceled and Failed cases as well: `error` tells whether the flow could
        // start, `status` how it ended.
        EXPECT_EQ(result.error, AppUpdateErrorCode::NoError);
        EXPECT_EQ(result.status, c.states.back());
        EXPECT_EQ(seen, c.states);
        ASSERT_EQ(update.startedUpdates().size(), 1u);
        EXPECT_EQ(update.startedUpdates()[0].type, c.type);
    }
}

TEST(LocalAppUpdateTest, AStartErrorEndsTheFlowBeforeAnyState) {
    engine::testing::World world;
    auto& update = dynamic_cast<LocalAppUpdate&>(Services::appUpdate());
    // An update is made available so that the refusal can only come from `startError`, not from
    // there being nothing to install.
    update.info.availability = UpdateAvailability::UpdateAvailable;
    update.startError = AppUpdateErrorCode::ErrorUpdateNotAllowed;
    int states = 0;
    update.statusChanged.Add([&](AppUpdateStatus) { ++states; });
    const AppUpdateResult result = Await(world, update.StartUpdate(update.info, {}));
    EXPECT_EQ(result.error, AppUpdateErrorCode::ErrorUpdateNotAllowed);
    EXPECT_STREQ(ToString(result.error), "ErrorUpdateNotAllowed");
    EXPECT_EQ(states, 0);
}

// A granted flow is good for one launch. The second launch with it, and a launch with a default
// ReviewFlow that was never granted, are both invalid requests.
TEST(LocalStoreReviewTest, AGrantedFlowLaunchesOnce) {
    engine::testing::World world;
    auto& review = dynamic_cast<LocalStoreReview&>(Services::storeReview());
    const ReviewFlow flow = Await(world, review.RequestReviewFlow());
    ASSERT_EQ(flow.error, ReviewErrorCode::NoError);
    EXPECT_EQ(Await(world, review.LaunchReviewFlow(flow)), ReviewErrorCode::NoError);
    EXPECT_EQ(Await(world, review.LaunchReviewFlow(flow)), ReviewErrorCode::ErrorInvalidRequest);
    EXPECT_EQ(Await(world, review.LaunchReviewFlow(ReviewFlow{})), ReviewErrorCode::ErrorInvalidRequest);
    EXPECT_EQ(review.requestCount(), 1);
    // The two rejected launches leave no entry, so the list holds the id of the one that
    // succeeded.
    EXPECT_EQ(review.launched(), std::vector<uint64_t>{flow.id});
}

TEST(LocalStoreReviewTest, ARefusedRequestGrantsNothing) {
    engine::testing::World world;
    auto& review = dynamic_cast<LocalStoreReview&>(Services::storeReview());
    review.requestError = ReviewErrorCode::ErrorPlayStoreNotFound;
    const ReviewFlow flow = Await(world, review.RequestReviewFlow());
    EXPECT_EQ(flow.error, ReviewErrorCode::ErrorPlayStoreNotFound);
    // The refused request still returned a ReviewFlow, but launching it must fail like one that
    // was never granted.
    EXPECT_EQ(Await(world, review.LaunchReviewFlow(flow)), ReviewErrorCode::ErrorInvalidRequest);
    EXPECT_TRUE(review.launched().empty());
}

TEST(LocalIntentsTest, RecordsRequestsAndRestartOrQuitEndsTheRun) {
    using Kind = LocalIntents::Kind;
    struct Case {
        Kind kind;
        bool quits;
    };
    for (const Case c : {Case{Kind::WifiSettings, false}, Case{Kind::Restart, true}, Case{Kind::Quit, true}}) {
        // A World for each case gives fresh intents, so `requests()` holds only this case's kind.
        engine::testing::World world;
        auto& intents = dynamic_cast<LocalIntents&>(Services::intents());
        // Quit returns nothing to check, so it is judged only by the recorded request and the quit
        // flag below.
        switch (c.kind) {
            case Kind::WifiSettings: EXPECT_TRUE(intents.OpenWifiSettings().started); break;
            case Kind::Restart: EXPECT_TRUE(intents.RestartApp().started); break;
            case Kind::Quit: intents.Quit(); break;
        }
        EXPECT_EQ(intents.requests(), std::vector<Kind>{c.kind});
        EXPECT_EQ(engine::Application::quitRequested(), c.quits);
    }
}

}  // namespace
}  // namespace platform::testing
