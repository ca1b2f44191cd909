#pragma once
// A one-thread HTTP server on 127.0.0.1 that answers every request with a set status and
// headers, as the web clock's site does.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace game::test {

class DateServer {
public:
    DateServer();
    ~DateServer();
    DateServer(const DateServer&) = delete;
    DateServer& operator=(const DateServer&) = delete;

    void Answer(int status, std::vector<std::pair<std::string, std::string>> headers);
    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    [[nodiscard]] int requestCount() const { return requests_.load(); }
    /// A loopback URL that nothing listens on.
    [[nodiscard]] static std::string DeadUrl();

private:
    void Serve();

    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::mutex mutex_;
    int status_ = 200;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace game::test
