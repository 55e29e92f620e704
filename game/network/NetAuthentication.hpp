#pragma once

#include <string>

#include "engine/serial/RecordFields.hpp"

// The values the game presents to the room service's verifier before each connection.
class NetAuthentication {
public:
    // Sets them on the room service, on every platform.
    static void AddAuthentication();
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
    // The query text: each field as "name=value&", values percent-encoded.
    static std::string Query(const AuthParameters& parameters);
};

class NetAuthenticationStandalone {};

DRIFTWOOD_FIELDS(NetAuthenticationMobile::AuthParameters, platform, bundleId, version, countryCode)
