#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace engine::http {

// An HTTP (or, given a certificate and its key, HTTPS) server on 127.0.0.1 at a port the system
// picks, serving on threads of its own from Start until it goes. For tests and tools: routes are
// added through server() before Start.
class LocalHttpServer {
public:
    LocalHttpServer();
    LocalHttpServer(const std::string& certificateFile, const std::string& privateKeyFile);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return *server_; }
    // Binds and starts serving; false when no port could be bound.
    bool Start();
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:port" followed by `target`.
    std::string Url(const std::string& target = "/") const;

private:
    std::unique_ptr<httplib::Server> server_;
    bool secure_ = false;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace engine::http
