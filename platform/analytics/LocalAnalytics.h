#pragma once
#include <filesystem>

#include "engine/task/Cancellation.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonLinesFile.h"

namespace platform {

/// Where the local analytics and attribution services write, in the data folder.
inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

/// Writes each event and user property as a JSON line to analytics.jsonl:
///   {"service":"analytics","event":"level_start","parameters":{"chapter":"1",...}}
///   {"service":"analytics","userProperty":"level","value":"3"}
/// and, at the first dependency check that answers Available, the session it opens:
///   {"service":"analytics","automaticEvent":"session_start"}
class LocalAnalytics : public Analytics {
public:
    /// Into the running App's data folder.
    LocalAnalytics();
    explicit LocalAnalytics(const std::filesystem::path& dataFolder);
    ~LocalAnalytics() override;

    /// Answers `dependencyStatus` in the next frame.
    engine::Task<DependencyStatus> CheckAndFixDependencies() override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    DependencyStatus dependencyStatus = DependencyStatus::Available;

private:
    JsonLinesFile file_;
    bool sessionStarted_ = false;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace platform
