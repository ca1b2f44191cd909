#pragma once
// A tiny HTTP server on 127.0.0.1 for the client's tests: it answers each request with a set
// status and headers, holds requests unanswered until it stops, or closes connections unanswered.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform::testing {

class LoopbackHttpServer {
public:
    enum class Mode { Respond, Hold, Close };
    struct Reply {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void RespondWith(Reply reply);
    void HoldRequests();
    void CloseConnections();

    [[nodiscard]] std::string Url(const std::string& path = "/") const;
    [[nodiscard]] int requestCount() const { return requests_.load(); }
    [[nodiscard]] std::string lastRequest() const;

    /// A loopback port that nothing listens on (bound, then released).
    [[nodiscard]] static uint16_t UnusedPort();

private:
    void Serve();
    void Handle(int connection);
    bool ReadRequest(int connection, std::string& request);

    int listener_ = -1;
    int wake_[2] = {-1, -1};
    uint16_t port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    Mode mode_ = Mode::Respond;
    Reply reply_;
    std::string lastRequest_;
    std::vector<int> held_;
    std::atomic<int> requests_{0};
};

}  // namespace platform::testing
