#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace http_testing {

// The server's end of one connection, as a script sees it. Every call gives up once the client has
// gone, the server is going, or the connection's five seconds are over.
class HostilePeer {
public:
    HostilePeer(int socketFd, const std::atomic<bool>& stopping);

    // False once the bytes can no longer be sent.
    bool Send(std::string_view bytes);
    // Waits, reading whatever comes, until the client closes the connection.
    void Hold();

private:
    bool TimeLeft() const;

    int socket_;
    const std::atomic<bool>& stopping_;
    std::chrono::steady_clock::time_point deadline_;
};

// A raw TCP server on 127.0.0.1 that answers as no sound server would: for each connection it
// reads the request head, then lets the script write the answer, then closes the connection.
class HostileServer {
public:
    using Script = std::function<void(HostilePeer& peer)>;

    explicit HostileServer(Script script);
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    // "http://127.0.0.1:port" followed by `target`.
    std::string Url(const std::string& target = "/") const;

private:
    void Serve();

    Script script_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace http_testing
