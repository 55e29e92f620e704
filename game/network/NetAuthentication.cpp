/*
 * Gathers application facts, the player's country code, the user id and an optional room token
 * into custom authentication values for the room service. The token sits in application-wide state
 * and is read when the values are built, so SetRoomToken has to run before AddAuthentication for
 * the token to be included. Reading a token file only returns the token; the caller has to store
 * it.
 */
#include "game/network/NetAuthentication.hpp"

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/net/RoomService.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/player/NetUserId.hpp"
#include "game/utils/legacy/MyUtils.hpp"

namespace {

const char* PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case engine::RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case engine::RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case engine::RuntimePlatform::Console:
            return "Console";
        case engine::RuntimePlatform::Editor:
            return "Editor";
    }
    // Reached for a platform value that has no case above; the query then carries an empty
    // platform.
    return "";
}

struct RoomTokenState {
    std::string token;
};

// Decimal expiry, a dot, a hex signature.
bool IsTokenForm(const std::string& token) {
    const size_t dot = token.find('.');
    // Both sides of the first dot must be non-empty: "12", ".ab" and "12." fail here, while
    // "12.aF" passes. A second dot, as in "12.ab.cd", fails below because it is not a hex digit.
    if (dot == std::string::npos || dot == 0 || dot + 1 == token.size()) return false;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isHex = [&isDigit](char c) {
        return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    };
    return std::all_of(token.begin(), token.begin() + static_cast<std::ptrdiff_t>(dot), isDigit) &&
           std::all_of(token.begin() + static_cast<std::ptrdiff_t>(dot) + 1, token.end(), isHex);
}

}  // namespace

void NetAuthentication::AddAuthentication() {
    NetAuthenticationMobile::Add();
}

void NetAuthentication::SetRoomToken(std::string token) {
    engine::AppStatic<RoomTokenState>::Get().token = std::move(token);
}

// The reference is to the stored string itself, so a later SetRoomToken changes what it shows.
const std::string& NetAuthentication::RoomToken() {
    return engine::AppStatic<RoomTokenState>::Get().token;
}

std::optional<std::string> NetAuthentication::ReadRoomTokenFile(const std::string& path, std::string& error) {
    std::ifstream file(path);
    std::string line;
    // An empty file fails here as unreadable, whereas a blank first line is read and then refused
    // for its form.
    if (!file || !std::getline(file, line)) {
        error = "the room token file " + path + " cannot be read";
        return std::nullopt;
    }
    // Reading a line removes only the line feed. A carriage return left from a CR LF ending would
    // count as part of the signature and make the form check fail.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!IsTokenForm(line)) {
        error = "the room token file " + path + " holds no token of the form EXPIRY.SIGNATURE";
        return std::nullopt;
    }
    return line;
}

std::string NetAuthenticationMobile::Query(const AuthParameters& parameters, const std::string& roomToken) {
    std::string query = Kestrix::Utils::MyUtils::ObjectToUrlQuery(parameters);
    // No separator is added in front, because the field text already ends in "&".
    if (!roomToken.empty())
        query += "token=" + Kestrix::Utils::MyUtils::EncodeQueryComponent(roomToken) + "&";
    return query;
}

void NetAuthenticationMobile::Add() {
    const engine::Application& application = engine::App::Current().application();
    AuthParameters parameters;
    parameters.platform = PlatformName(application.platform);
    parameters.bundleId = application.identifier;
    parameters.version = application.version;
    parameters.countryCode = ZudiDuveziviz::playerCountryCode();
    engine::AuthenticationValues values;
    values.type = engine::AuthenticationType::Custom;
    values.userId = NetUserId();
    values.parameters = Query(parameters, NetAuthentication::RoomToken());
    engine::RoomService::Get().SetAuthValues(std::move(values));
}
