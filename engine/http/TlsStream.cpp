/*
 * Adapts OpenSSL reads and writes to the library's stream interface with bounded waits. read and
 * write wait for the socket, make one OpenSSL call, and go round again only when OpenSSL asks to
 * wait for that same direction. The timeout applies to a single wait, not to the whole call. The
 * socket and session are borrowed, so both must outlive the stream.
 */
#include "engine/http/TlsStream.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <climits>

namespace engine::http {
namespace {

// Records that carry no data (a session ticket, a key update) make a read ask to be retried.
constexpr int kMaxRetries = 1000;

bool WaitFor(socket_t socket, short events, std::chrono::microseconds timeout) {
    pollfd poller{socket, events, 0};
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count();
    // A negative time would make poll wait without end, hence the clamp to 0. Fractions are cut:
    // 1500 microseconds becomes 1 millisecond.
    const int result = poll(&poller, 1, static_cast<int>(std::clamp<int64_t>(milliseconds, 0, INT_MAX)));
    // A hang-up or error counts as ready, so the OpenSSL call that follows reports it.
    return result > 0 && (poller.revents & (events | POLLHUP | POLLERR)) != 0;
}

int ClampedLength(size_t size) {
    return static_cast<int>(std::min<size_t>(size, INT_MAX));
}

using AddressQuery = int (*)(int, sockaddr*, socklen_t*);

void AddressOf(socket_t socket, AddressQuery query, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    // On failure ip and port keep the caller's values.
    if (query(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &v4->sin_addr, text.data(), text.size());
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text.data(), text.size());
        port = ntohs(v6->sin6_port);
    }
    ip = text.data();
}

}  // namespace

TlsStream::TlsStream(socket_t socket, SSL* ssl, std::chrono::microseconds readTimeout,
                     std::chrono::microseconds writeTimeout)
    : socket_(socket), ssl_(ssl), readTimeout_(readTimeout), writeTimeout_(writeTimeout) {
    // With auto-retry on, SSL_read goes on to the next record by itself and could block past
    // readTimeout_; with it off, control returns to the loop and its timed wait.
    SSL_clear_mode(ssl_, SSL_MODE_AUTO_RETRY);
}

bool TlsStream::is_readable() const {
    // Bytes OpenSSL has already decrypted are invisible to poll; without this check a read could
    // time out with data at hand.
    return SSL_pending(ssl_) > 0 || WaitFor(socket_, POLLIN, readTimeout_);
}

bool TlsStream::is_writable() const {
    return WaitFor(socket_, POLLOUT, writeTimeout_);
}

ssize_t TlsStream::read(char* ptr, size_t size) {
    for (int attempt = 0; attempt < kMaxRetries; ++attempt) {
        if (!is_readable()) return -1;
        const int received = SSL_read(ssl_, ptr, ClampedLength(size));
        if (received > 0) return received;
        const int error = SSL_get_error(ssl_, received);
        // The peer ended the TLS session in order: 0 means end of stream, -1 an error.
        if (error == SSL_ERROR_ZERO_RETURN) return 0;
        if (error != SSL_ERROR_WANT_READ) return -1;
    }
    return -1;
}

ssize_t TlsStream::write(const char* ptr, size_t size) {
    for (int attempt = 0; attempt < kMaxRetries; ++attempt) {
        if (!is_writable()) return -1;
        // A retry passes the same pointer and length, as OpenSSL requires.
        const int sent = SSL_write(ssl_, ptr, ClampedLength(size));
        if (sent > 0) return sent;
        if (SSL_get_error(ssl_, sent) != SSL_ERROR_WANT_WRITE) return -1;
    }
    return -1;
}

void TlsStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    AddressOf(socket_, getpeername, ip, port);
}

void TlsStream::get_local_ip_and_port(std::string& ip, int& port) const {
    AddressOf(socket_, getsockname, ip, port);
}

}  // namespace engine::http
