#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::eventsocket {

// Where an event-socket server's websocket is: the address to open and whether it runs over TLS.
struct SocketAddress {
    std::string websocket;  // "ws(s)://host:port/socket.io/?EIO=4&transport=websocket"
    std::string nsp = "/";  // the address's path names the namespace
    bool secure = false;
};

bool IsLoopbackHost(std::string_view host);

// From an http(s):// or ws(s):// address. Nothing, with the reason in `error`, for a malformed one
// and for a plain (unencrypted) address of a host other than this machine.
std::optional<SocketAddress> ParseSocketAddress(std::string_view url, std::string* error = nullptr);

}  // namespace engine::eventsocket
