/*
 * Feeds an update service's answers to the update manager and checks what it logs, whether it
 * starts an update and whether it raises a shared flag. A case queues two answers, one for the
 * availability check and one for the outcome of the update, then starts the manager and steps the
 * world so that both can be used. The fake service must be installed before the manager starts,
 * since the manager asks without being told to.
 */
#include "services/update/InAppUpdateManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/statics/Static.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeStore.h"

namespace game {
namespace {

using platform::AppUpdateErrorCode;
using platform::AppUpdateStatus;
using platform::UpdateAvailability;

struct UpdateCase {
    const char* name;
    platform::AppUpdateInfo info;
    platform::AppUpdateResult result;
    bool startsUpdate;
    // Compared only when line is set; cases without a line still have to fill it in.
    engine::LogLevel level;
    const char* line;  // nullptr: nothing is logged
    bool flagged;
};

class UpdateCheck : public ::testing::TestWithParam<UpdateCase> {
protected:
    UpdateCheck() { store = &platform::Services::Install<platform::testing::FakeAppUpdate>(); }

    void StartManager() {
        engine::GameObject::Create("Update")->AddComponent<InAppUpdateManager>();
        world.Step();
    }

    engine::testing::World world;
    platform::testing::FakeAppUpdate* store = nullptr;
};

TEST_P(UpdateCheck, EachAnswerIsOneLogLineAndOnlyAnInstalledUpdateRaisesTheFlag) {
    const UpdateCase& c = GetParam();
    engine::LogCapture log;
    // Both answers are queued before the manager exists, and the three extra frames after the
    // start give the second request time to follow the first.
    store->infos.Answer(c.info);
    store->results.Answer(c.result);
    StartManager();
    world.StepFrames(3);
    // Fatal on a mismatch, because started[0] is read next.
    ASSERT_EQ(store->started.size(), c.startsUpdate ? 1u : 0u);
    if (c.startsUpdate) {
        EXPECT_EQ(store->started[0].options.type, platform::AppUpdateType::Flexible);
        EXPECT_FALSE(store->started[0].options.allowAssetPackDeletion);
    }
    if (c.line) {
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, c.level);
        EXPECT_EQ(log.Lines()[0].text, c.line);
    } else {
        EXPECT_TRUE(log.Lines().empty());
    }
    EXPECT_EQ(Static::isFlagNewVersionInstalledAvailble, c.flagged);
}

constexpr platform::AppUpdateInfo kAvailable{AppUpdateErrorCode::NoError, UpdateAvailability::UpdateAvailable, 42};
// Starting the update succeeds here, so the status alone decides the outcome.
constexpr platform::AppUpdateResult Status(AppUpdateStatus status) { return {AppUpdateErrorCode::NoError, status}; }

// The first two cases leave the result empty, as no update is started to use it. Downloaded and
// Installing share one log line and leave the flag down; Installed is the one case that raises it.
INSTANTIATE_TEST_SUITE_P(
    Answers, UpdateCheck,
    ::testing::Values(
        UpdateCase{"CheckFailed", {AppUpdateErrorCode::ErrorApiNotAvailable, UpdateAvailability::Unknown, 0}, {}, false,
                   engine::LogLevel::Error, "Lỗi khi kiểm tra cập nhật: ErrorApiNotAvailable", false},
        UpdateCase{"NoUpdate", {AppUpdateErrorCode::NoError, UpdateAvailability::UpdateNotAvailable, 0}, {}, false,
                   engine::LogLevel::Warning, "Không có bản cập nhật nào khả dụng.", false},
        UpdateCase{"StartFailed", kAvailable, {AppUpdateErrorCode::ErrorUpdateNotAllowed, AppUpdateStatus::Unknown}, true,
                   engine::LogLevel::Error, "Lỗi khi bắt đầu cập nhật: ErrorUpdateNotAllowed", false},
        UpdateCase{"Downloaded", kAvailable, Status(AppUpdateStatus::Downloaded), true, engine::LogLevel::Warning,
                   "Cập nhật đang tiến hành...", false},
        UpdateCase{"Installing", kAvailable, Status(AppUpdateStatus::Installing), true, engine::LogLevel::Warning,
                   "Cập nhật đang tiến hành...", false},
        UpdateCase{"Failed", kAvailable, Status(AppUpdateStatus::Failed), true, engine::LogLevel::Error, "Cập nhật thất bại.",
                   false},
        UpdateCase{"Installed", kAvailable, Status(AppUpdateStatus::Installed), true, engine::LogLevel::Warning,
                   "Cập nhật hoàn thành thành công.", true},
        UpdateCase{"Canceled", kAvailable, Status(AppUpdateStatus::Canceled), true, engine::LogLevel::Info, nullptr, false},
        UpdateCase{"Pending", kAvailable, Status(AppUpdateStatus::Pending), true, engine::LogLevel::Info, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The fixture takes parameters, but this is a plain TEST_F, so GetParam() must not be used here.
TEST_F(UpdateCheck, TheStoreIsAskedOncePerRun) {
    store->infos.Answer({AppUpdateErrorCode::NoError, UpdateAvailability::UpdateNotAvailable, 0});
    StartManager();
    StartManager();
    world.StepSeconds(5);
    EXPECT_EQ(store->infos.askedCount(), 1);

    // A restart begins a new run, and the fresh fake has its own count: 1 at the end means that
    // the new run asked again, not that the old count was kept. The store pointer has to move to
    // the new fake before it is read.
    world.Restart();
    store = &platform::Services::Install<platform::testing::FakeAppUpdate>();
    StartManager();
    EXPECT_EQ(store->infos.askedCount(), 1);
}

}  // namespace
}  // namespace game
