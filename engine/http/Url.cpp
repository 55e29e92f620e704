/*
 * Turns address text into a Url, and a Url back into the strings used for pool keys and logs.
 * ParseUrl takes off the scheme and the fragment, separates authority from target, then splits
 * host from port; its failures leave through Fail. Origin puts back the brackets that ParseUrl
 * removed from an IPv6 host.
 */
#include "engine/http/Url.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::http {
namespace {

std::optional<Url> Fail(std::string* error, std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return std::nullopt;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

std::string Url::Origin() const {
    // ParseUrl splits an unbracketed host at its first colon, so a colon left in the host means it
    // came in brackets.
    const bool ipv6 = host.find(':') != std::string::npos;
    return std::string(secure ? "https://" : "http://") + (ipv6 ? "[" + host + "]" : host) + ":" +
           std::to_string(port);
}

std::string Url::ForLog() const {
    return Origin() + target.substr(0, target.find('?'));
}

std::optional<Url> ParseUrl(std::string_view text, std::string* error) {
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return Fail(error, "the address is not absolute");
    const std::string scheme = Lower(text.substr(0, schemeEnd));
    Url url;
    if (scheme == "https") {
        url.secure = true;
        url.port = 443;
    } else if (scheme == "http") {
        url.port = 80;
    } else {
        return Fail(error, "the scheme \"" + scheme + "\" is neither http nor https");
    }
    std::string_view rest = text.substr(schemeEnd + 3);
    // The fragment goes first, so a slash or question mark inside it cannot be taken for the
    // target.
    rest = rest.substr(0, rest.find('#'));
    // For "host:8080/a?b=1" the authority is "host:8080" and the target "/a?b=1"; with neither
    // character the target is empty.
    const size_t authorityEnd = rest.find_first_of("/?");
    const std::string_view authority = rest.substr(0, authorityEnd);
    const std::string_view target = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos)
        return Fail(error, "addresses with credentials are not sent");

    std::string_view portText;
    if (authority.starts_with('[')) {
        // For "[::1]:8080" close is 4, the host "::1" and portText "8080".
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return Fail(error, "an IPv6 host lacks its closing bracket");
        url.host = std::string(authority.substr(1, close - 1));
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) return Fail(error, "text follows the IPv6 host");
        if (!after.empty()) portText = after.substr(1);
    } else {
        const size_t colon = authority.find(':');
        url.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (url.host.empty()) return Fail(error, "the address names no host");
    // A space or line break would split the request line; bytes from 0x80 up pass.
    const auto unsafe = [](unsigned char c) { return c <= 0x20 || c == 0x7F; };
    if (std::ranges::any_of(url.host, unsafe) || std::ranges::any_of(target, unsafe))
        return Fail(error, "the address holds spaces or control characters");
    // No port, or a bare colon as in "host:", keeps the scheme's default.
    if (!portText.empty()) {
        int port = 0;
        const auto [end, status] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // The end check rejects trailing text such as "80x", which from_chars alone would read as
        // 80.
        if (status != std::errc() || end != portText.data() + portText.size() || port < 1 || port > 65535)
            return Fail(error, "the port \"" + std::string(portText) + "\" is not a number from 1 to 65535");
        url.port = port;
    }
    // A request needs a path, so "?q=1" becomes "/?q=1".
    url.target = target.empty()            ? "/"
                 : target.starts_with('?') ? "/" + std::string(target)
                                           : std::string(target);
    return url;
}

}  // namespace engine::http
