#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/Json.hpp"

namespace engine::eventsocket {

// The frames of the websocket carry engine packets: an open with the session's timings, pings
// answered by pongs, and messages, each holding one socket packet.
enum class EnginePacketType : char { Open = '0', Close = '1', Ping = '2', Pong = '3', Message = '4' };

enum class SocketPacketType {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

// One socket packet: its namespace, an acknowledgement id and a JSON payload (none when absent).
struct SocketPacket {
    SocketPacketType type = SocketPacketType::Event;
    std::string nsp = "/";
    std::optional<int64_t> id;
    std::optional<Json> data;
};

// The text of a message frame: "4" and the packet.
std::string EncodeMessage(const SocketPacket& packet);
// The packet of a message frame's text after its leading "4"; nothing, with the reason in `error`,
// for a malformed one.
std::optional<SocketPacket> DecodeSocketPacket(std::string_view text, std::string* error = nullptr);

// The session's timings from an open packet's payload, in seconds.
struct EngineOpen {
    std::string sid;
    float pingInterval = 25.0f;
    float pingTimeout = 20.0f;
};
std::optional<EngineOpen> DecodeOpen(std::string_view payload);

}  // namespace engine::eventsocket
