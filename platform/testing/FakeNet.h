/*
 * Stands in for the network in tests. A GET is recorded and then takes its response from
 * `answers`, so waiting requests are answered in the order they were made, not by url.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/net/Http.h"
#include "platform/net/Reachability.h"
#include "platform/testing/AnswerQueue.h"

namespace platform::testing {

/// Records each GET; answers them from `answers`.
class FakeHttp : public Http {
public:
    struct Request {
        std::string url;
        int timeoutMs = 0;
    };
    engine::Task<HttpResponse> HttpGet(std::string url, int timeoutMs) override {
        requests.push_back({std::move(url), timeoutMs});
        return answers.Next();
    }

    std::vector<Request> requests;
    AnswerQueue<HttpResponse> answers;
};

// Reports the field's value at each call. It starts unreachable, so a test that needs a connection
// must set one.
class FakeReachability : public Reachability {
public:
    [[nodiscard]] NetworkReachability internetReachability() const override { return reachability; }
    NetworkReachability reachability = NetworkReachability::NotReachable;
};

}  // namespace platform::testing
