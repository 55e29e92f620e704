#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace engine::http {

// An established TLS session on a connected socket as the HTTP library's stream, waiting at most
// the given times for the socket to become readable or writable.
class TlsStream final : public httplib::Stream {
public:
    TlsStream(socket_t socket, SSL* ssl, std::chrono::microseconds readTimeout,
              std::chrono::microseconds writeTimeout);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    socket_t socket_;
    SSL* ssl_;
    std::chrono::microseconds readTimeout_;
    std::chrono::microseconds writeTimeout_;
};

}  // namespace engine::http
