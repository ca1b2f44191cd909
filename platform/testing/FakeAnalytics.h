/*
 * Two recorders, one for analytics and one for attribution, that copy what they are given so a
 * test can read it after the call. Events are kept in order, repeats included. The dependency
 * check is the one call with an answer to wait for: it takes a status queued beforehand or waits
 * until the test gives one.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/Attribution.h"
#include "platform/testing/AnswerQueue.h"

namespace platform::testing {

/// Records events and user properties; dependency checks take their answers from `dependencies`.
class FakeAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    engine::Task<DependencyStatus> CheckAndFixDependencies() override { return dependencies.Next(); }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override {
        // The name is copied because the characters behind a string_view may be gone when the test
        // looks.
        events.push_back({std::string(name), parameters});
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        // A list and not a map, so setting one property twice leaves two entries, the newest last.
        userProperties.emplace_back(name, value);
    }

    AnswerQueue<DependencyStatus> dependencies;
    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> userProperties;
};

// Takes calls in any order: an event sent before Initialize or Start is recorded like the others.
class FakeAttribution : public Attribution {
public:
    struct Event {
        std::string name;
        AttributionValues values;
    };

    void Initialize(const std::string& key, const std::string& app) override {
        devKey = key;
        appId = app;
    }
    void Start() override { started = true; }
    void SendEvent(std::string_view name, const AttributionValues& values) override {
        events.push_back({std::string(name), values});
    }
    void LogAdRevenue(const AdRevenueRecord& record) override { revenues.push_back(record); }

    std::string devKey;
    std::string appId;
    bool started = false;
    std::vector<Event> events;
    std::vector<AdRevenueRecord> revenues;
};

}  // namespace platform::testing
