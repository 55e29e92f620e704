#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/serial/Json.hpp"
#include "engine/serial/Record.hpp"

namespace Pelorin::Auth {

// A token text and when it expires. Its JSON form is {"token", "expiresAt"}, the time as an ISO 8601
// local date-time with its offset.
struct z_JwtToken {
    using Clock = std::chrono::system_clock;

    std::string token;
    Clock::time_point expiresAt = Clock::now();

    static z_JwtToken Make(std::string token, int64_t lifetimeSeconds);
    // Negative once expired.
    std::chrono::seconds expiresIn() const;
};

engine::Json DriftwoodToJson(const z_JwtToken& token);
bool DriftwoodReadJson(const engine::Json& json, z_JwtToken& out, engine::JsonProblems& problems);

// "2026-01-31T13:00:00+01:00" in the device's time zone; nothing for text of another form.
std::string FormatLocalTime(z_JwtToken::Clock::time_point time);
std::optional<z_JwtToken::Clock::time_point> ParseLocalTime(const std::string& text);

}  // namespace Pelorin::Auth
