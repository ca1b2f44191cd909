/*
 * Stands in for an analytics service by turning each call into one JSON line. The dependency check
 * also writes the session line, once per object.
 */
#include "platform/analytics/LocalAnalytics.h"

#include "engine/app/Application.h"
#include "engine/routine/Waits.h"

namespace platform {

LocalAnalytics::LocalAnalytics() : LocalAnalytics(engine::Application::persistentDataPath()) {}

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataFolder) : file_(dataFolder / kAnalyticsFileName) {}

// A check still waiting in Yield would go on to use members, so its token is cancelled first.
LocalAnalytics::~LocalAnalytics() { lifetime_.Cancel(); }

engine::Task<DependencyStatus> LocalAnalytics::CheckAndFixDependencies() {
    const engine::CancellationToken token = lifetime_.Token();  // see Completion.h on temporaries
    co_await engine::Yield(token);
    // The service opens its session once the game can use it, as the phone's service does.
    if (dependencyStatus == DependencyStatus::Available && !sessionStarted_) {
        sessionStarted_ = true;
        file_.Append({{"service", "analytics"}, {"automaticEvent", "session_start"}});
    }
    co_return dependencyStatus;
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    // Starts as an object so that an event without parameters is written with {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // Parameters are keyed by name: a repeated name keeps its first place and takes the last
    // value.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    file_.Append({{"service", "analytics"}, {"event", name}, {"parameters", std::move(values)}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    file_.Append({{"service", "analytics"}, {"userProperty", name}, {"value", value}});
}

}  // namespace platform
