/*
 * Plays the part of a configuration server by reading a JSON file from the data folder. Values
 * pass through two stages: Fetch puts the file's contents in fetched_, and Activate copies them to
 * active_, where GetValue looks before turning to the defaults. A fetch alone therefore changes no
 * value that callers see. The waits share one cancellation source, which the destructor cancels.
 */
#include "platform/remoteconfig/LocalRemoteConfig.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/storage/AtomicFile.h"

namespace platform {

LocalRemoteConfig::LocalRemoteConfig() : LocalRemoteConfig(engine::Application::persistentDataPath()) {}

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path dataFolder) : path_(std::move(dataFolder) / kFileName) {}

// Cancels pending waits, whose coroutines would otherwise go on to use this object's members.
LocalRemoteConfig::~LocalRemoteConfig() { lifetime_.Cancel(); }

engine::Task<> LocalRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) {
    defaults_ = {defaults.begin(), defaults.end()};
    const engine::CancellationToken token = lifetime_.Token();  // see Completion.h on temporaries
    co_await engine::Yield(token);
}

// The cache is consulted after the delay, so a cached answer takes as long as a read. With the
// last success at 100 s and now at 130 s, an expiration of 60 gives 30 < 60 and skips the file,
// while 0 reads it again. A failure leaves the earlier fetched values and their time untouched.
engine::Task<FetchStatus> LocalRemoteConfig::Fetch(double cacheExpirationSeconds) {
    status_ = FetchStatus::Pending;
    const int milliseconds = static_cast<int>(std::llround(std::max(fetchSeconds, 0.0) * 1000.0));
    const engine::CancellationToken token = lifetime_.Token();  // see Completion.h on temporaries
    co_await engine::Delay(milliseconds, engine::DelayClock::Unscaled, token);

    const double now = engine::Time::unscaledTimeAsDouble();
    if (lastSuccessAt_ && now - *lastSuccessAt_ < cacheExpirationSeconds) {
        status_ = FetchStatus::Success;  // answered from the cache of the last fetch
        co_return status_;
    }
    auto server = ReadServer();
    if (!server) {
        status_ = FetchStatus::Failure;
        co_return status_;
    }
    fetched_ = std::move(*server);
    fetchedIsNew_ = true;
    lastSuccessAt_ = now;
    status_ = FetchStatus::Success;
    co_return status_;
}

engine::Task<bool> LocalRemoteConfig::Activate() {
    const engine::CancellationToken token = lifetime_.Token();  // see Completion.h on temporaries
    co_await engine::Yield(token);
    if (!fetchedIsNew_) co_return false;
    // Replaces the whole set, so a key the server has dropped falls back to its default.
    active_ = fetched_;
    fetchedIsNew_ = false;
    co_return true;
}

// Presence decides, not content: an active empty text still hides the default.
std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    if (const auto it = active_.find(key); it != active_.end()) return it->second;
    if (const auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::set<std::string> keys;
    for (const auto& [key, value] : active_) keys.insert(key);
    for (const auto& [key, value] : defaults_) keys.insert(key);
    return {keys.begin(), keys.end()};
}

std::optional<std::map<std::string, std::string, std::less<>>> LocalRemoteConfig::ReadServer() const {
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) return std::nullopt;
    const std::optional<std::string> bytes = engine::ReadFileBytes(path_);
    std::optional<nlohmann::json> parsed;
    if (bytes) parsed = engine::ParseJsonInput(*bytes);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Warning(std::string(kFileName) + " in the data folder is unreadable or not a JSON object; the fetch fails");
        return std::nullopt;
    }
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [key, value] : parsed->items()) {
        // A null entry counts as absent, which lets the default show through.
        if (value.is_null()) continue;
        // Strings skip dump(), which would add quotes: both 5 and "5" become the text 5.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace platform
