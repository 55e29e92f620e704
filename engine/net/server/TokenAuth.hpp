#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/net/RoomServer.hpp"

namespace engine {

// Signed tokens: a client presents "token=<expiry>.<signature>" in its authentication
// parameters, where the expiry is in Unix seconds and the signature is the upper-case hex
// HMAC-SHA-256, under a secret the server and the issuer share, of "<user id>\n<expiry>".
std::string TokenSignature(const std::string& secret, const std::string& userId, int64_t expiry);
// The parameter text for a token of `userId` valid until `expiry`.
std::string TokenParameters(const std::string& secret, const std::string& userId, int64_t expiry);

using UnixClock = std::function<int64_t()>;

// Accepts a client whose token is well formed, unexpired and signed for its user id; the
// answers name only what was wrong, never the token or the secret. `now` defaults to the system clock.
AuthVerifier MakeTokenVerifier(std::string secret, UnixClock now = {});

// The secret of a token verifier: the file's text without its trailing line break. Nullopt (with
// `error` set) when the file cannot be read or holds fewer than 16 bytes.
std::optional<std::string> ReadTokenSecret(const std::string& path, std::string& error);

}  // namespace engine
