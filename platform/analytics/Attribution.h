#pragma once
// The attribution service: named events with text values, and ad-revenue records.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Name and value pairs, in order.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

struct AdRevenueRecord {
    std::string monetizationNetwork;
    /// The service's code for the mediation SDK that served the ad.
    std::string mediationNetwork;
    /// ISO 4217.
    std::string currency;
    double revenue = 0;
    AttributionValues extras;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Initialize(const std::string& devKey, const std::string& appId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string_view name, const AttributionValues& values) = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace platform
