#pragma once

#include <optional>
#include <string>

#include "engine/serial/Json.hpp"
#include "engine/serial/Record.hpp"
#include "game/modules/pelorin/auth/z_JwtToken.hpp"

namespace Pelorin::Auth {

// One backend account on the device. The access token is never saved; "playerFolderName" is
// written for information and ignored when read.
struct z_LoginAccount {
    std::string playerId;
    std::string playerName = "Player";
    std::optional<std::string> playerAvatarUrl;
    std::string deviceToken;
    z_JwtToken accessToken;
    std::optional<z_JwtToken> refreshToken;
    bool active = false;
    bool isRegistered = false;

    std::string playerFolderName() const { return "player_" + playerId; }
    bool IsDeviceAccount() const { return !deviceToken.empty(); }
};

engine::Json DriftwoodToJson(const z_LoginAccount& account);
bool DriftwoodReadJson(const engine::Json& json, z_LoginAccount& out, engine::JsonProblems& problems);

}  // namespace Pelorin::Auth
