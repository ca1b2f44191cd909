#pragma once
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/net/Http.h"

namespace platform {

/// HTTP and HTTPS over libcurl, one worker thread per request. Certificates are checked as
/// libcurl checks them by default. Destroying the client aborts the requests still running.
class CurlHttp : public Http {
public:
    /// Bodies longer than this fail the request, so a hostile server cannot exhaust memory.
    static constexpr size_t kMaxBodyBytes = 4 * 1024 * 1024;

    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    engine::Task<HttpResponse> HttpGet(std::string url, int timeoutMs) override;

    /// Blocks until no request is running or `limit` has passed; true when none is running.
    /// Tests and shutdown use it; the game never blocks on a request.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

private:
    struct Request;
    struct Tracker;
    struct Worker {
        std::thread thread;
        std::shared_ptr<Request> request;
    };
    void JoinFinished();

    std::shared_ptr<Tracker> tracker_;
    std::vector<Worker> workers_;
};

}  // namespace platform
