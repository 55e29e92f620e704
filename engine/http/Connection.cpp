/*
 * Builds the plain or TLS client for a server and puts a head limit between the library and the
 * socket. For an exchange the library calls process_socket, which makes the stream and passes it
 * to RunLimited; that runs the library's own exchange step on the wrapped stream. The result
 * reaches Connection through the shared HeadWatch.
 */
#include "engine/http/Connection.hpp"

#include <httplib.h>

#include "engine/http/TlsStream.hpp"

namespace engine::http {
namespace {

template <class Seconds, class Microseconds>
std::chrono::microseconds Duration(Seconds seconds, Microseconds microseconds) {
    return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

// Passes the exchange's own result on unchanged and overwrites the watch's flag, so the flag tells
// of the latest exchange only and must be read before the next one.
bool RunLimited(HeadWatch& watch, httplib::Stream& stream,
                const std::function<bool(httplib::Stream&)>& exchange) {
    HeadLimitedStream limited(stream, watch.limits);
    const bool completed = exchange(limited);
    watch.exceeded = limited.exceeded();
    return completed;
}

// The library's exchange step is a private virtual of its clients; these two replace it, doing
// what the library does with the stream seen through the head limit.
class PlainClient final : public httplib::ClientImpl {
public:
    PlainClient(const Url& server, HeadWatch& watch) : ClientImpl(server.host, server.port), watch_(watch) {}

private:
    // Here the library's helper makes the socket stream, while the TLS client below builds its
    // own.
    bool process_socket(const Socket& socket, std::function<bool(httplib::Stream&)> exchange) override {
        return httplib::detail::process_client_socket(
            socket.sock, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_,
            [&](httplib::Stream& stream) { return RunLimited(watch_, stream, exchange); });
    }

    HeadWatch& watch_;
};

class SecureClient final : public httplib::SSLClient {
public:
    SecureClient(const Url& server, HeadWatch& watch) : SSLClient(server.host, server.port), watch_(watch) {}

private:
    bool process_socket(const Socket& socket, std::function<bool(httplib::Stream&)> exchange) override {
        TlsStream stream(socket.sock, socket.ssl, Duration(read_timeout_sec_, read_timeout_usec_),
                         Duration(write_timeout_sec_, write_timeout_usec_));
        return RunLimited(watch_, stream, exchange);
    }

    HeadWatch& watch_;
};

}  // namespace

// The watch is made before the client and, being declared first, destroyed after it, so the
// client's reference holds throughout.
Connection::Connection(const Url& server) : watch_(std::make_unique<HeadWatch>()) {
    if (server.secure)
        client_ = std::make_unique<SecureClient>(server, *watch_);
    else
        client_ = std::make_unique<PlainClient>(server, *watch_);
}

// Defined here because deleting the client needs its complete type, which the header only
// declares.
Connection::~Connection() = default;

}  // namespace engine::http
