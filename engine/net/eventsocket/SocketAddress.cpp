/*
 * Turns a user-supplied address into the websocket address to open and the namespace to join,
 * refusing unencrypted connections to other machines.
 */
#include "engine/net/eventsocket/SocketAddress.hpp"

#include <arpa/inet.h>

#include <cstring>

#include "engine/http/Url.hpp"
#include "engine/net/eventsocket/ParseFailure.hpp"

namespace engine::eventsocket {

// Works on the text alone and resolves no names: "localhost", any IPv4 address whose first byte is
// 127, and the IPv6 address ::1 qualify.
bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost") return true;
    const std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
}

std::optional<SocketAddress> ParseSocketAddress(std::string_view url, std::string* error) {
    // The websocket schemes are rewritten to their HTTP equivalents so that one URL parser handles
    // all four.
    std::string asHttp(url);
    if (url.starts_with("ws://"))
        asHttp = "http://" + std::string(url.substr(5));
    else if (url.starts_with("wss://"))
        asHttp = "https://" + std::string(url.substr(6));
    std::string problem;
    const std::optional<http::Url> parsed = http::ParseUrl(asHttp, &problem);
    if (!parsed) return FailParse(error, problem);
    if (!parsed->secure && !IsLoopbackHost(parsed->host))
        return FailParse(error, "a server other than this machine must be reached over wss://");
    SocketAddress address;
    address.secure = parsed->secure;
    // The query is cut off and trailing slashes removed, so /chat/?x=1 names the namespace /chat,
    // while a lone "/" stays.
    std::string path = parsed->target.substr(0, parsed->target.find('?'));
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    address.nsp = path.empty() ? "/" : path;
    // A colon in the host means IPv6, which needs brackets to keep its colons apart from the
    // port's: ::1 becomes [::1]:80.
    const bool ipv6 = parsed->host.find(':') != std::string::npos;
    const std::string host = ipv6 ? "[" + parsed->host + "]" : parsed->host;
    address.websocket = std::string(parsed->secure ? "wss://" : "ws://") + host + ":" +
                        std::to_string(parsed->port) + "/socket.io/?EIO=4&transport=websocket";
    return address;
}

}  // namespace engine::eventsocket
