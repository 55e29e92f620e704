/*
 * Serves scripted answers over plain sockets from one background thread, one connection at a time.
 * Waits are cut into short polls, so that the loops keep looking at the stop flag and their
 * deadlines. The constructor has the socket listening before it starts the thread, and the
 * destructor raises the flag and joins before it closes the socket.
 */
#include "tests/engine/http/HostileServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace http_testing {
namespace {

constexpr auto kConnectionTime = std::chrono::seconds(5);
constexpr int kPollMilliseconds = 20;

// Poll also reports errors and hang-ups, so a broken connection gives true and the caller's send
// or recv then meets the failure. A timeout gives false, and callers go round again.
bool WaitFor(int socketFd, short events) {
    pollfd poller{socketFd, events, 0};
    return poll(&poller, 1, kPollMilliseconds) > 0;
}

}  // namespace

HostilePeer::HostilePeer(int socketFd, const std::atomic<bool>& stopping)
    : socket_(socketFd), stopping_(stopping), deadline_(std::chrono::steady_clock::now() + kConnectionTime) {}

bool HostilePeer::TimeLeft() const {
    return !stopping_ && std::chrono::steady_clock::now() < deadline_;
}

bool HostilePeer::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!TimeLeft()) return false;
        if (!WaitFor(socket_, POLLOUT)) continue;
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE could end the whole test process. The call may take only part of the bytes, so
        // the rest stays for the next round.
        const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

void HostilePeer::Hold() {
    std::array<char, 4096> buffer{};
    while (TimeLeft()) {
        // 0 means the client closed and a negative value an error; both end the wait.
        if (WaitFor(socket_, POLLIN) && recv(socket_, buffer.data(), buffer.size(), 0) <= 0) return;
    }
}

HostileServer::HostileServer(Script script) : script_(std::move(script)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port lets the system choose a free one, which getsockname reads back below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(listener_, 4);
    socklen_t length = sizeof(address);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

HostileServer::~HostileServer() {
    stopping_ = true;
    // Joined before the close, so that Serve never polls a descriptor that is already closed.
    thread_.join();
    close(listener_);
}

std::string HostileServer::Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

void HostileServer::Serve() {
    while (!stopping_) {
        if (!WaitFor(listener_, POLLIN)) continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        // The request head, read until its blank line (or for as long as the connection may last).
        HostilePeer peer(connection, stopping_);
        std::string head;
        std::array<char, 4096> buffer{};
        const auto deadline = std::chrono::steady_clock::now() + kConnectionTime;
        // Searches all that has arrived, as the blank line may be split between two reads.
        while (!stopping_ && head.find("\r\n\r\n") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            if (!WaitFor(connection, POLLIN)) continue;
            const ssize_t received = recv(connection, buffer.data(), buffer.size(), 0);
            if (received <= 0) break;
            head.append(buffer.data(), static_cast<size_t>(received));
        }
        script_(peer);
        shutdown(connection, SHUT_RDWR);
        close(connection);
    }
}

}  // namespace http_testing
