#pragma once
#include <filesystem>
#include <optional>

#include "engine/task/Cancellation.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace platform {

/// The server is remote-config.json in the data folder: a JSON object of key to value (texts as
/// they are, numbers and booleans as their JSON text, objects and arrays as compact JSON). No
/// file means no server: the fetch fails quietly. A malformed file fails the fetch with one log
/// line.
class LocalRemoteConfig : public RemoteConfig {
public:
    static constexpr const char* kFileName = "remote-config.json";

    /// Over the running App's data folder.
    LocalRemoteConfig();
    explicit LocalRemoteConfig(std::filesystem::path dataFolder);
    ~LocalRemoteConfig() override;

    engine::Task<> SetDefaults(std::map<std::string, std::string> defaults) override;
    engine::Task<FetchStatus> Fetch(double cacheExpirationSeconds) override;
    [[nodiscard]] FetchStatus lastFetchStatus() const override { return status_; }
    engine::Task<bool> Activate() override;
    [[nodiscard]] std::string GetValue(std::string_view key) const override;
    [[nodiscard]] std::vector<std::string> Keys() const override;

    /// Unscaled seconds a fetch takes.
    double fetchSeconds = 0.3;

private:
    [[nodiscard]] std::optional<std::map<std::string, std::string, std::less<>>> ReadServer() const;

    std::filesystem::path path_;
    std::map<std::string, std::string, std::less<>> defaults_;
    std::map<std::string, std::string, std::less<>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    std::optional<double> lastSuccessAt_;  // unscaled time
    bool fetchedIsNew_ = false;
    FetchStatus status_ = FetchStatus::Failure;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace platform
