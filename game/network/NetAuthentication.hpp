#pragma once

#include <optional>
#include <string>

#include "engine/serial/RecordFields.hpp"

// The values the game presents to the room service's verifier before each connection.
class NetAuthentication {
public:
    // Sets them on the room service, on every platform.
    static void AddAuthentication();

    // The signed room token ("EXPIRY.SIGNATURE", issued for this player's user id) that the values
    // carry from now on, for servers that ask for one; empty: none.
    static void SetRoomToken(std::string token);
    static const std::string& RoomToken();
    // The token in the first line of a file; none, with `error` set, when the file cannot be read
    // or holds no token of that form. The error never quotes the file.
    static std::optional<std::string> ReadRoomTokenFile(const std::string& path, std::string& error);
};

class NetAuthenticationMobile {
public:
    // Facts about the application and the player, sent as the query text.
    struct AuthParameters {
        std::string platform;
        std::string bundleId;
        std::string version;
        std::string countryCode;
    };
    // Custom authentication as the persistent user id with the query text of `AuthParameters`,
    // replacing earlier values.
    static void Add();
    // The query text: each field as "name=value&", values percent-encoded, then the room token
    // as "token=…&" when there is one.
    static std::string Query(const AuthParameters& parameters, const std::string& roomToken = {});
};

class NetAuthenticationStandalone {};

DRIFTWOOD_FIELDS(NetAuthenticationMobile::AuthParameters, platform, bundleId, version, countryCode)
