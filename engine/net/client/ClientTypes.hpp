#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/Connection.hpp"

namespace engine {

enum class ClientState {
    Disconnected,
    PingingRegions,
    Connecting,
    Authenticating,
    ConnectedToMaster,
    JoiningLobby,
    JoinedLobby,
    Joining,
    Joined,
    Leaving,
};
const char* ToString(ClientState state);

enum class AuthenticationType : uint8_t { None = 0, Custom = 1 };

// What the client presents to the server's verifier.
struct AuthenticationValues {
    AuthenticationType type = AuthenticationType::Custom;
    std::string userId;
    std::string parameters;  // a query text such as "a=1&b=2&"
};

struct RegionEndpoint {
    std::string code;      // "eu"
    std::string endpoint;  // what the connector opens: "127.0.0.1:5055" or a loopback name
};

struct RoomServiceSettings {
    std::string appId;
    std::string appVersion;  // informational; the game checks compatibility through properties
    TransportProtocol protocol = TransportProtocol::Udp;
    std::vector<RegionEndpoint> regions;
    std::string fixedRegion;  // empty: the best region by ping
};

enum class ConnectAnswer { Started, AlreadyConnected, Refused };

}  // namespace engine
