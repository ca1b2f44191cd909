/*
 * Plays a store's update conversation locally. Each answer comes after one Step, a delay that
 * lifetime_ can cancel, and StartUpdate then raises statusChanged for each state of a path it has
 * worked out beforehand. Checks and starts are recorded before the first delay, so refused updates
 * are in the record too.
 */
#include "platform/store/LocalAppUpdate.h"

#include <cmath>

#include "engine/routine/Waits.h"

namespace platform {

// Cancels the token that a pending Step waits on, because the waiting coroutines use members of
// this object when they resume.
LocalAppUpdate::~LocalAppUpdate() { lifetime_.Cancel(); }

engine::Task<> LocalAppUpdate::Step() {
    const engine::CancellationToken token = lifetime_.Token();  // see Completion.h on temporaries
    co_await engine::Delay(static_cast<int>(std::llround(stepSeconds * 1000.0)), engine::DelayClock::Unscaled, token);
}

engine::Task<AppUpdateInfo> LocalAppUpdate::GetAppUpdateInfo() {
    ++checkCount_;
    co_await Step();
    co_return info;
}

engine::Task<AppUpdateResult> LocalAppUpdate::StartUpdate(const AppUpdateInfo& requested, AppUpdateOptions options) {
    started_.push_back(options);
    // Read before the wait: `requested` is a reference, and the caller's object may be gone when
    // the coroutine resumes.
    const bool available = requested.availability == UpdateAvailability::UpdateAvailable;
    co_await Step();
    if (!available) co_return AppUpdateResult{AppUpdateErrorCode::ErrorUpdateUnavailable, AppUpdateStatus::Unknown};
    if (startError != AppUpdateErrorCode::NoError) co_return AppUpdateResult{startError, AppUpdateStatus::Unknown};

    const bool stopsEarly = flowEndsWith == AppUpdateStatus::Failed || flowEndsWith == AppUpdateStatus::Canceled;
    // With flowEndsWith at Downloaded, an immediate update still goes Pending, Downloading,
    // Downloaded, Installing, Installed, while a flexible one ends at Downloaded.
    const bool installs = !stopsEarly && (options.type == AppUpdateType::Immediate || flowEndsWith == AppUpdateStatus::Installed);
    std::vector<AppUpdateStatus> states{AppUpdateStatus::Pending, AppUpdateStatus::Downloading};
    if (stopsEarly) {
        states.push_back(flowEndsWith);
    } else {
        states.push_back(AppUpdateStatus::Downloaded);
        if (installs) states.insert(states.end(), {AppUpdateStatus::Installing, AppUpdateStatus::Installed});
    }
    for (size_t i = 0; i < states.size(); ++i) {
        statusChanged.Invoke(states[i]);
        // No wait follows the last state, so five states take four steps here, 2 s at the default
        // 0.5.
        if (i + 1 < states.size()) co_await Step();
    }
    co_return AppUpdateResult{AppUpdateErrorCode::NoError, states.back()};
}

}  // namespace platform
