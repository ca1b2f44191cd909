/*
 * Start launches a single coroutine for the whole run, and that coroutine asks the store for its
 * update information, decides on it and starts the update. A store error or the lack of an update
 * ends it early with a log line. The calls must stay in this order, because StartUpdate takes the
 * information that the query returned.
 */
#include "services/update/InAppUpdateManager.h"

#include <string>

#include "core/statics/Static.h"
#include "engine/core/Log.h"
#include "platform/core/Services.h"

namespace game {

void InAppUpdateManager::Start() {
    if (isChecked) return;
    // Set before the coroutine is launched, so that a second manager whose Start runs while the
    // first query is still waiting for the store returns above.
    isChecked = true;
    CheckForUpdate().Forget();
}

engine::Task<> InAppUpdateManager::CheckForUpdate() {
    co_await engine::BindTo(this);
    platform::AppUpdate& store = platform::Services::appUpdate();
    const platform::AppUpdateInfo info = co_await store.GetAppUpdateInfo();
    if (info.error != platform::AppUpdateErrorCode::NoError) {
        engine::Log::Error(std::string("Lỗi khi kiểm tra cập nhật: ") + platform::ToString(info.error));
        co_return;
    }
    // An answer without an error can still offer nothing to install, so the error is tested first
    // and the availability second.
    if (info.availability != platform::UpdateAvailability::UpdateAvailable) {
        engine::Log::Warning("Không có bản cập nhật nào khả dụng.");
        co_return;
    }
    const platform::AppUpdateResult result =
        co_await store.StartUpdate(info, {platform::AppUpdateType::Flexible, false});
    if (result.error != platform::AppUpdateErrorCode::NoError) {
        engine::Log::Error(std::string("Lỗi khi bắt đầu cập nhật: ") + platform::ToString(result.error));
        co_return;
    }
    switch (result.status) {
        case platform::AppUpdateStatus::Downloaded:
        case platform::AppUpdateStatus::Installing: engine::Log::Warning("Cập nhật đang tiến hành..."); break;
        case platform::AppUpdateStatus::Failed: engine::Log::Error("Cập nhật thất bại."); break;
        case platform::AppUpdateStatus::Installed:
            engine::Log::Warning("Cập nhật hoàn thành thành công.");
            Static::isFlagNewVersionInstalledAvailble = true;
            break;
        case platform::AppUpdateStatus::Unknown:
        case platform::AppUpdateStatus::Pending:
        case platform::AppUpdateStatus::Downloading:
        case platform::AppUpdateStatus::Canceled: break;
    }
}

}  // namespace game
