#pragma once
// The analytics service: named events with ordered, typed parameters and user properties,
// available once its dependency check has answered Available.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/task/Task.h"

namespace platform {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

enum class DependencyStatus : uint8_t {
    Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission,
    UnavailableUpdating, UnavailableUpdaterequired, UnavailableOther
};

/// The member's name ("UnavailableMissing").
[[nodiscard]] const char* ToString(DependencyStatus status);

class Analytics {
public:
    virtual ~Analytics() = default;
    /// Checks, and repairs where it can, what the service needs; the answer arrives on the main loop.
    virtual engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    /// Parameters keep their order.
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace platform
