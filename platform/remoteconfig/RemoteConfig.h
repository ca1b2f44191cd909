#pragma once
// The remote-configuration service: defaults in code, a fetch of the server's values, activation,
// and every value read as text. Every task completes on the main loop.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task/Task.h"

namespace platform {

enum class FetchStatus : uint8_t { Success, Failure, Pending };

/// "Success", "Failure", "Pending".
[[nodiscard]] const char* ToString(FetchStatus status);

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    /// Key to value as text; replaces the earlier defaults.
    virtual engine::Task<> SetDefaults(std::map<std::string, std::string> defaults) = 0;
    /// Fetches the server's values unless the last successful fetch is younger than
    /// `cacheExpirationSeconds` (0: always fetch). Completes with the new lastFetchStatus.
    virtual engine::Task<FetchStatus> Fetch(double cacheExpirationSeconds) = 0;
    /// Pending while a fetch runs; Failure before the first fetch.
    [[nodiscard]] virtual FetchStatus lastFetchStatus() const = 0;
    /// Makes the fetched values current; true when there were fetched values not yet active.
    virtual engine::Task<bool> Activate() = 0;
    /// The active value, else the default, else empty.
    [[nodiscard]] virtual std::string GetValue(std::string_view key) const = 0;
    /// Every key with an active or a default value, sorted.
    [[nodiscard]] virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace platform
