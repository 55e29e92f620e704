/*
 * Converts a login account to and from JSON by way of a private record that lists what is saved.
 * Writing copies the account into that record; reading fills a fresh record and copies it out only
 * after the whole read has succeeded.
 */
#include "game/modules/pelorin/auth/z_LoginAccount.hpp"

namespace Pelorin::Auth {
namespace {

struct SavedAccount {
    std::string playerId;
    std::string playerName = "Player";
    std::optional<std::string> playerAvatarUrl;
    std::string deviceToken;
    std::optional<z_JwtToken> refreshToken;
    bool active = false;
    bool isRegistered = false;
    std::string playerFolderName;
};
DRIFTWOOD_FIELDS(SavedAccount, playerId, playerName, playerAvatarUrl, deviceToken, refreshToken, active,
                 isRegistered, playerFolderName)

}  // namespace

engine::Json DriftwoodToJson(const z_LoginAccount& account) {
    // The values are matched to SavedAccount by position, so they must follow its member order;
    // two swapped strings would still compile.
    return engine::ToJson(SavedAccount{account.playerId, account.playerName, account.playerAvatarUrl,
                                       account.deviceToken, account.refreshToken, account.active,
                                       account.isRegistered, account.playerFolderName()});
}

bool DriftwoodReadJson(const engine::Json& json, z_LoginAccount& out, engine::JsonProblems& problems) {
    SavedAccount saved;
    // A failed read returns before the first assignment, so `out` keeps its earlier values. A
    // successful one leaves `out.accessToken` as it was.
    if (!engine::record_detail::ReadJsonValue(json, saved, engine::record_detail::JsonPath{}, problems))
        return false;
    out.playerId = saved.playerId;
    out.playerName = saved.playerName;
    out.playerAvatarUrl = saved.playerAvatarUrl;
    out.deviceToken = saved.deviceToken;
    out.refreshToken = saved.refreshToken;
    out.active = saved.active;
    out.isRegistered = saved.isRegistered;
    return true;
}

}  // namespace Pelorin::Auth
