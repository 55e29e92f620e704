/*
 * Builds and checks expiring tokens whose HMAC ties a user id to an expiry time. TokenParameters
 * and the verifier both go through TokenSignature, so both sides sign the same text, and a change
 * to that text turns away tokens already issued. The verifier takes the token out of the request's
 * parameters and checks its form, its expiry and last its signature, answering at the first
 * failure. ReadTokenSecret loads the shared key from a file and reports trouble through its error
 * text.
 */
#include "engine/net/server/TokenAuth.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/serial/Hex.hpp"

namespace engine {
namespace {

constexpr size_t kMinSecretBytes = 16;
constexpr const char* kTokenKey = "token=";

int64_t SystemUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The value of `token=` in a query text such as "a=1&token=...&".
std::optional<std::string> TokenOf(const std::string& parameters) {
    size_t start = 0;
    while (start <= parameters.size()) {
        // With no further '&', find gives npos and the minimum turns it into the text's length;
        // the last pair ends there, and start then moves past the size, which ends the loop.
        const size_t end = std::min(parameters.find('&', start), parameters.size());
        const std::string_view pair(parameters.data() + start, end - start);
        if (pair.starts_with(kTokenKey)) return std::string(pair.substr(std::string_view(kTokenKey).size()));
        start = end + 1;
    }
    return std::nullopt;
}

AuthAnswer Refusal(const std::string& message) {
    AuthAnswer answer;
    answer.accepted = false;
    answer.message = message;
    return answer;
}

}  // namespace

std::string TokenSignature(const std::string& secret, const std::string& userId, int64_t expiry) {
    // The line break keeps the fields apart: without it, user "u1" with expiry 23 and user "u12"
    // with expiry 3 would sign the same text.
    const std::string signed_ = userId + "\n" + std::to_string(expiry);
    std::array<uint8_t, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(signed_.data()), signed_.size(), mac.data(), &length))
        throw std::runtime_error("HMAC-SHA-256 is not available from OpenSSL");
    return HexUpper(std::span(mac).first(length));
}

std::string TokenParameters(const std::string& secret, const std::string& userId, int64_t expiry) {
    std::string parameters = kTokenKey;
    parameters += std::to_string(expiry);
    parameters += '.';
    parameters += TokenSignature(secret, userId, expiry);
    return parameters;
}

AuthVerifier MakeTokenVerifier(std::string secret, UnixClock now) {
    if (!now) now = SystemUnixSeconds;
    return [secret = std::move(secret), now = std::move(now)](const AuthRequest& request) {
        if (request.userId.empty()) return Refusal("a token needs a user id");
        const auto token = TokenOf(request.parameters);
        if (!token) return Refusal("no token");
        const size_t dot = token->find('.');
        int64_t expiry = 0;
        const char* digits = token->data();
        // With no dot the digit range is empty, so parsing fails and the dot + 1 below is not
        // reached. Parsing must also stop exactly at the dot, which refuses "12x.AB".
        const char* digitsEnd = token->data() + (dot == std::string::npos ? 0 : dot);
        const auto [end, failure] = std::from_chars(digits, digitsEnd, expiry);
        if (dot == std::string::npos || failure != std::errc() || end != digitsEnd)
            return Refusal("malformed token");
        // The expiry second itself is too late: expiry 100 passes at 99 and fails at 100.
        if (expiry <= now()) return Refusal("token expired");
        const std::string expected = TokenSignature(secret, request.userId, expiry);
        const std::string_view presented = std::string_view(*token).substr(dot + 1);
        // CRYPTO_memcmp reads the same number of bytes from both sides, in a time that does not
        // depend on where they differ, so the sizes have to match first.
        if (presented.size() != expected.size() ||
            CRYPTO_memcmp(presented.data(), expected.data(), expected.size()) != 0)
            return Refusal("bad token signature");
        return AuthAnswer{};
    };
}

std::optional<std::string> ReadTokenSecret(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the secret file '" + path + "'";
        return std::nullopt;
    }
    std::ostringstream read;
    read << file.rdbuf();
    const std::string text = read.str();
    // The minimum applies to what is left after the line breaks are cut: 15 characters and a line
    // break are too few.
    size_t length = text.size();
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) --length;
    if (length < kMinSecretBytes) {
        error =
            "the secret file '" + path + "' holds fewer than " + std::to_string(kMinSecretBytes) + " bytes";
        return std::nullopt;
    }
    return std::optional<std::string>(std::in_place, text, 0, length);
}

}  // namespace engine
