/*
 * Serves HTTP on a loopback port from one background thread. Serve accepts a connection and passes
 * it to Handle, which reads the request and then answers, holds or closes it according to the mode
 * set last. The mode, reply and last request are shared with the test's thread and guarded by
 * mutex_, while held_ belongs to the serving thread until that is joined. A pipe ends it all: each
 * wait also polls wake_, so one byte written by the destructor interrupts an idle server or a
 * half-read request.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace platform::testing {
namespace {

int BoundLoopbackSocket(uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname reads back below. Test runs
    // side by side therefore don't collide.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

void WriteAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
        // has hung up into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = BoundLoopbackSocket(port_);
    if (::listen(listener_, 16) != 0 || ::pipe(wake_) != 0) throw std::runtime_error("listen failed");
    // Started last, because Serve uses the listener and the pipe at once.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    const char stop = 's';
    (void)!::write(wake_[1], &stop, 1);
    // The join must come before the closes: until then the thread may still poll these descriptors
    // or add to held_.
    thread_.join();
    for (const int fd : held_) ::close(fd);
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void LoopbackHttpServer::RespondWith(Reply reply) {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Respond;
    // Set under the same lock as the mode, so Handle never pairs the new mode with the old reply.
    reply_ = std::move(reply);
}

void LoopbackHttpServer::HoldRequests() {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Hold;
}

void LoopbackHttpServer::CloseConnections() {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Close;
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackHttpServer::lastRequest() const {
    std::lock_guard lock(mutex_);
    return lastRequest_;
}

uint16_t LoopbackHttpServer::UnusedPort() {
    uint16_t port = 0;
    ::close(BoundLoopbackSocket(port));
    return port;
}

void LoopbackHttpServer::Serve() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // Checked before the listener, so a stop wins over a waiting connection. The byte is never
        // read and the pipe stays readable, so a stop first noticed in ReadRequest is seen here
        // again.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) Handle(connection);
    }
}

bool LoopbackHttpServer::ReadRequest(int connection, std::string& request) {
    char buffer[2048];
    // Searches all that has arrived, as the blank line ending the headers may be split between two
    // reads. A request body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd fds[2] = {{connection, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 || fds[1].revents) return false;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        request.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

void LoopbackHttpServer::Handle(int connection) {
    std::string request;
    if (!ReadRequest(connection, request)) {
        ::close(connection);
        return;
    }
    // Counts requests whose headers came in whole, in all three modes.
    ++requests_;
    Mode mode;
    Reply reply;
    {
        // Copies what it needs and releases the lock, so a slow client cannot block the test's
        // calls while the reply is sent.
        std::lock_guard lock(mutex_);
        lastRequest_ = request;
        mode = mode_;
        reply = reply_;
    }
    if (mode == Mode::Hold) {
        held_.push_back(connection);  // answered never; closed when the server stops
        return;
    }
    if (mode == Mode::Respond) {
        std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
        for (const auto& [name, value] : reply.headers) response += name + ": " + value + "\r\n";
        // The length is taken from the body, so "hello" gives 5 and a test need not set it.
        response += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        response += reply.body;
        WriteAll(connection, response);
    }
    ::close(connection);
}

}  // namespace platform::testing
