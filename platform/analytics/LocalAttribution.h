#pragma once
#include <filesystem>

#include "platform/analytics/Attribution.h"
#include "platform/analytics/JsonLinesFile.h"

namespace platform {

/// Writes events and ad-revenue records as JSON lines to analytics.jsonl, beside the analytics:
///   {"service":"attribution","event":"af_purchase","values":{"af_content_id":"removeads",...}}
///   {"service":"attribution","adRevenue":{"monetizationNetwork":"Max",...,"extras":{...}}}
/// The developer key is kept, never written.
class LocalAttribution : public Attribution {
public:
    /// Into the running App's data folder.
    LocalAttribution();
    explicit LocalAttribution(const std::filesystem::path& dataFolder);

    void Initialize(const std::string& devKey, const std::string& appId) override;
    void Start() override { started_ = true; }
    void SendEvent(std::string_view name, const AttributionValues& values) override;
    void LogAdRevenue(const AdRevenueRecord& record) override;

    [[nodiscard]] bool isInitialized() const { return !devKey_.empty(); }
    [[nodiscard]] bool isStarted() const { return started_; }

private:
    JsonLinesFile file_;
    std::string devKey_;
    std::string appId_;
    bool started_ = false;
};

}  // namespace platform
