#pragma once

#include <httplib.h>

#include <cstddef>
#include <string>

namespace engine::http {

// Bounds on an answer's head, counted over its status line and header lines together with those
// of any interim (1xx) heads before it.
struct ResponseHeadLimits {
    size_t maxBytes = 64u << 10;
    size_t maxHeaders = 100;
};

// Passes a connection's bytes through while counting those of the answer's head as the library
// reads them; the read that would go past a limit fails instead, so a server cannot make the
// client hold an endless head.
class HeadLimitedStream final : public httplib::Stream {
public:
    HeadLimitedStream(httplib::Stream& inner, ResponseHeadLimits limits);

    // Whether a read failed because the head went past a limit.
    bool exceeded() const { return exceeded_; }

    bool is_readable() const override { return inner_.is_readable(); }
    bool is_writable() const override { return inner_.is_writable(); }
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override { return inner_.write(ptr, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        inner_.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        inner_.get_local_ip_and_port(ip, port);
    }
    socket_t socket() const override { return inner_.socket(); }

private:
    // Follows the head through bytes just read; false once they pass a limit.
    bool Track(const char* data, size_t size);
    void EndLine();

    httplib::Stream& inner_;
    ResponseHeadLimits limits_;
    bool inHead_ = true;
    bool exceeded_ = false;
    size_t headBytes_ = 0;
    size_t headers_ = 0;
    size_t linesOfThisHead_ = 0;
    bool lineIsBlank_ = true;
    bool interim_ = false;
    std::string statusLineStart_;
};

}  // namespace engine::http
