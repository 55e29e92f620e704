#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::http {

// An absolute http or https address split into what a connection needs. The target (path and
// query) is kept byte for byte as given; the fragment is not part of a request and is dropped.
struct Url {
    bool secure = false;
    std::string host;  // without brackets for an IPv6 literal
    int port = 0;
    std::string target;  // starts with "/"

    // "http://host:port", the key of a server's connections.
    std::string Origin() const;
    // Origin and path without the query, for logs: queries may carry tokens.
    std::string ForLog() const;
};

// Nothing, with the reason in `error`, for an address that is not absolute http(s), names
// credentials, or has a bad port.
std::optional<Url> ParseUrl(std::string_view text, std::string* error = nullptr);

}  // namespace engine::http
