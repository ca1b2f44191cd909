/*
 * Serves canned HTTP responses from a background thread, so that a real client can be tested
 * without leaving the machine. The constructor opens the socket and the wake pipe before starting
 * Serve, which handles one connection at a time until the destructor writes to the pipe. The mutex
 * guards the status and headers that Answer changes while Serve reads them.
 */
#include "tests/foundation/net/DateServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace game::test {
namespace {

// Port 0 in the zeroed address lets the system pick a free port, which getsockname then reads
// back. The socket is bound but not yet listening.
int ListenOnLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind a loopback port");
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

DateServer::DateServer() {
    listener_ = ListenOnLoopback(port_);
    if (::listen(listener_, 8) != 0 || ::pipe(wake_) != 0) throw std::runtime_error("cannot listen");
    // Started last, because Serve uses the listener and the pipe at once.
    thread_ = std::thread([this] { Serve(); });
}

DateServer::~DateServer() {
    const char stop = 's';
    (void)!::write(wake_[1], &stop, 1);
    // The thread must end before the descriptors it polls are closed.
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void DateServer::Answer(int status, std::vector<std::pair<std::string, std::string>> headers) {
    std::lock_guard lock(mutex_);
    status_ = status;
    headers_ = std::move(headers);
}

std::string DateServer::DeadUrl() {
    // Bound and closed without listen, so connecting to this port is refused.
    int port = 0;
    ::close(ListenOnLoopback(port));
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

void DateServer::Serve() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // Checked before accept, so a stop request wins over a waiting client.
        if (fds[1].revents) return;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::string request;
        char buffer[1024];
        // The request may come in pieces, so it reads on to the blank line that ends the headers.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        // Counted before the response goes out, so a client holding its answer already sees itself
        // in requestCount.
        ++requests_;
        std::string response;
        {
            std::lock_guard lock(mutex_);
            response = "HTTP/1.1 " + std::to_string(status_) + " Status\r\n";
            for (const auto& [name, value] : headers_) response += name + ": " + value + "\r\n";
        }
        response += "Content-Length: 0\r\nConnection: close\r\n\r\n";
        (void)!::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
        ::close(connection);
    }
}

}  // namespace game::test
