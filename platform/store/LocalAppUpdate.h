#pragma once
#include <vector>

#include "engine/task/Cancellation.h"
#include "platform/store/AppUpdate.h"

namespace platform {

/// This machine has no store: it answers what it is set to (no update, by default) after a short
/// delay of unscaled time, and walks an update flow through its states one step at a time.
class LocalAppUpdate : public AppUpdate {
public:
    ~LocalAppUpdate() override;

    engine::Task<AppUpdateInfo> GetAppUpdateInfo() override;
    engine::Task<AppUpdateResult> StartUpdate(const AppUpdateInfo& info, AppUpdateOptions options) override;

    /// What GetAppUpdateInfo answers.
    AppUpdateInfo info{AppUpdateErrorCode::NoError, UpdateAvailability::UpdateNotAvailable, 0};
    /// The error StartUpdate answers for an available update; NoError lets the flow run.
    AppUpdateErrorCode startError = AppUpdateErrorCode::NoError;
    /// Where a flexible flow stops: Downloaded, Installed, Failed or Canceled. An immediate flow
    /// goes on to Installed unless this is Failed or Canceled.
    AppUpdateStatus flowEndsWith = AppUpdateStatus::Downloaded;
    /// Unscaled seconds of each answer and of each step of the flow.
    double stepSeconds = 0.5;

    [[nodiscard]] int checkCount() const { return checkCount_; }
    [[nodiscard]] const std::vector<AppUpdateOptions>& startedUpdates() const { return started_; }

private:
    engine::Task<> Step();

    int checkCount_ = 0;
    std::vector<AppUpdateOptions> started_;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace platform
