#pragma once
// HTTP GET for the connectivity probe, the web clock and text downloads. A request runs in the
// background; its task completes on the main loop with whatever happened and never throws.

#include <string>
#include <string_view>
#include <vector>

#include "engine/task/Task.h"

namespace platform {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpResponse {
    /// The server's status code; 0 when no response arrived.
    long status = 0;
    /// Headers of the final response, in arrival order.
    std::vector<HttpHeader> headers;
    std::string body;
    /// Why the transfer did not complete (connection refused, timeout, ...); empty when it did.
    std::string error;
    bool timedOut = false;

    /// The value of the first header of that name, compared without case; nullptr when absent.
    [[nodiscard]] const std::string* Header(std::string_view name) const;
    /// The transfer completed and the server answered with a status below 400.
    [[nodiscard]] bool succeeded() const { return error.empty() && status > 0 && status < 400; }
};

class Http {
public:
    virtual ~Http() = default;
    /// Main thread. Gives up after `timeoutMs` milliseconds (connection included), within a frame
    /// or so; redirects are not followed.
    virtual engine::Task<HttpResponse> HttpGet(std::string url, int timeoutMs) = 0;
};

}  // namespace platform
