/*
 * Models a remote configuration with three sets of values: defaults, fetched and active. A
 * successful fetch only parks its values in fetched_; Activate copies them to active, and GetValue
 * looks in active before defaults. New values therefore show only after Fetch, its answer and
 * Activate, in that order.
 */
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/testing/AnswerQueue.h"

namespace platform::testing {

/// Defaults and activation behave as the service's; each fetch takes its answer (a status and,
/// on success, the server's values) from `fetches`.
class FakeRemoteConfig : public RemoteConfig {
public:
    struct FetchAnswer {
        FetchStatus status = FetchStatus::Success;
        std::map<std::string, std::string> values;
    };

    engine::Task<> SetDefaults(std::map<std::string, std::string> values) override {
        defaults = std::move(values);
        return engine::CompletedTask();
    }
    engine::Task<FetchStatus> Fetch(double cacheExpirationSeconds) override {
        fetchRequests.push_back(cacheExpirationSeconds);
        // Set before Receive starts, since an answer already queued may bring the final status
        // straight away and must not be overwritten with Pending.
        status_ = FetchStatus::Pending;
        return Receive(fetches.Next());
    }
    [[nodiscard]] FetchStatus lastFetchStatus() const override { return status_; }
    engine::Task<bool> Activate() override {
        ++activateCount;
        const bool fresh = fresh_;
        // Replaces the whole map, so a key missing from the latest fetch falls back to its
        // default. Activating again without another successful fetch returns false and changes
        // nothing.
        if (fresh) active = fetched_;
        fresh_ = false;
        return engine::FromResult(fresh);
    }
    [[nodiscard]] std::string GetValue(std::string_view key) const override {
        if (const auto it = active.find(std::string(key)); it != active.end()) return it->second;
        if (const auto it = defaults.find(std::string(key)); it != defaults.end()) return it->second;
        // An unknown key reads the same as one with an empty value; Keys tells them apart.
        return {};
    }
    [[nodiscard]] std::vector<std::string> Keys() const override {
        // The set lists a key found in both maps once, and sorts the result.
        std::set<std::string> keys;
        for (const auto& [key, value] : active) keys.insert(key);
        for (const auto& [key, value] : defaults) keys.insert(key);
        return {keys.begin(), keys.end()};
    }

    AnswerQueue<FetchAnswer> fetches;
    std::vector<double> fetchRequests;
    int activateCount = 0;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> active;

private:
    engine::Task<FetchStatus> Receive(engine::Task<FetchAnswer> pending) {
        FetchAnswer answer = co_await pending;
        status_ = answer.status;
        // On another status the answer's values are dropped, and an earlier success not yet
        // activated stays ready for Activate.
        if (answer.status == FetchStatus::Success) {
            fetched_ = std::move(answer.values);
            fresh_ = true;
        }
        co_return status_;
    }

    FetchStatus status_ = FetchStatus::Failure;
    std::map<std::string, std::string> fetched_;
    bool fresh_ = false;
};

}  // namespace platform::testing
