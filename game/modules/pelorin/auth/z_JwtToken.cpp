#include "game/modules/pelorin/auth/z_JwtToken.hpp"

#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>

namespace Pelorin::Auth {

z_JwtToken z_JwtToken::Make(std::string token, int64_t lifetimeSeconds) {
    return z_JwtToken{std::move(token), Clock::now() + std::chrono::seconds(lifetimeSeconds)};
}

std::chrono::seconds z_JwtToken::expiresIn() const {
    return std::chrono::duration_cast<std::chrono::seconds>(expiresAt - Clock::now());
}

std::string FormatLocalTime(z_JwtToken::Clock::time_point time) {
    const std::time_t seconds = z_JwtToken::Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    const long offset = local.tm_gmtoff / 60;
    const long hours = (offset < 0 ? -offset : offset) / 60;
    const long minutes = (offset < 0 ? -offset : offset) % 60;
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  offset < 0 ? '-' : '+', hours, minutes);
    return text;
}

std::optional<z_JwtToken::Clock::time_point> ParseLocalTime(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6)
        return std::nullopt;
    size_t at = static_cast<size_t>(consumed);
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9';) ++at;
    long offsetMinutes = 0;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int offsetHours = 0, offsetMins = 0, offsetLength = 0;
        if (std::sscanf(text.c_str() + at + 1, "%2d:%2d%n", &offsetHours, &offsetMins, &offsetLength) != 2)
            return std::nullopt;
        offsetMinutes = (text[at] == '-' ? -1 : 1) * (offsetHours * 60L + offsetMins);
        at += 1 + static_cast<size_t>(offsetLength);
    } else {
        return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    utc.tm_sec = second;
    return z_JwtToken::Clock::from_time_t(timegm(&utc) - offsetMinutes * 60);
}

engine::Json DriftwoodToJson(const z_JwtToken& token) {
    engine::Json json = engine::Json::object();
    json["token"] = token.token;
    json["expiresAt"] = FormatLocalTime(token.expiresAt);
    return json;
}

bool DriftwoodReadJson(const engine::Json& json, z_JwtToken& out, engine::JsonProblems& problems) {
    if (!json.is_object()) {
        problems.push_back("a token is not an object");
        return false;
    }
    const auto token = json.find("token");
    const auto expiresAt = json.find("expiresAt");
    std::optional<z_JwtToken::Clock::time_point> time;
    if (expiresAt != json.end() && expiresAt->is_string())
        time = ParseLocalTime(expiresAt->get<std::string>());
    if (token == json.end() || !token->is_string() || !time) {
        problems.push_back("a token needs the text members token and expiresAt");
        return false;
    }
    out.token = token->get<std::string>();
    out.expiresAt = *time;
    return true;
}

}  // namespace Pelorin::Auth
