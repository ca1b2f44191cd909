/*
 * Stands in for an attribution service by writing each call as one JSON line. It appends to the
 * same file as the local analytics, and the "service" field tells their lines apart.
 */
#include "platform/analytics/LocalAttribution.h"

#include "engine/app/Application.h"
#include "platform/analytics/LocalAnalytics.h"

namespace platform {
namespace {
// A repeated name keeps the last value, and an empty list gives {}.
nlohmann::ordered_json ToObject(const AttributionValues& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : values) object[name] = value;
    return object;
}
}  // namespace

LocalAttribution::LocalAttribution() : LocalAttribution(engine::Application::persistentDataPath()) {}

LocalAttribution::LocalAttribution(const std::filesystem::path& dataFolder) : file_(dataFolder / kAnalyticsFileName) {}

void LocalAttribution::Initialize(const std::string& devKey, const std::string& appId) {
    devKey_ = devKey;
    appId_ = appId;
}

// Writes at once, whether or not Initialize and Start have been called.
void LocalAttribution::SendEvent(std::string_view name, const AttributionValues& values) {
    file_.Append({{"service", "attribution"}, {"event", name}, {"values", ToObject(values)}});
}

void LocalAttribution::LogAdRevenue(const AdRevenueRecord& record) {
    // Every inner list is a pair that starts with a string, which makes the library build an
    // object. One entry of another shape would turn the whole into an array.
    nlohmann::ordered_json revenue = {{"monetizationNetwork", record.monetizationNetwork},
                                      {"mediationNetwork", record.mediationNetwork},
                                      {"currency", record.currency},
                                      {"revenue", record.revenue},
                                      {"extras", ToObject(record.extras)}};
    file_.Append({{"service", "attribution"}, {"adRevenue", std::move(revenue)}});
}

}  // namespace platform
