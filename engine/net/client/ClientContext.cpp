/*
 * Helpers over the shared client state: lookups in the current room, conversion of properties to
 * and from encoded bytes, and the one exit for outgoing messages. The lookups tolerate having no
 * room.
 */
#include "engine/net/client/ClientContext.hpp"

namespace engine {

bool ClientContext::IsMasterClient() const {
    return room && room->masterClientId() == localActor;
}

const RoomPlayer* ClientContext::FindPlayer(int32_t actor) const {
    return room ? room->GetPlayer(actor) : nullptr;
}

MessageInfo ClientContext::MakeInfo(int32_t sender, int32_t serverTime, NetworkView* view) const {
    MessageInfo info;
    // A sender no longer in the room leaves info.sender at its default; the message still gets its
    // info.
    if (const RoomPlayer* player = FindPlayer(sender)) info.sender = *player;
    info.serverTimestamp = serverTime;
    info.view = view;
    return info;
}

Properties ClientContext::DecodeProperties(const protocol::RawProperties& raw) const {
    Properties properties;
    // Each value is encoded separately, and one malformed value throws WireError out of the whole
    // conversion.
    for (const auto& [key, bytes] : raw) properties[key] = DecodeValue(bytes, customTypes);
    return properties;
}

protocol::RawProperties ClientContext::EncodeProperties(const Properties& properties) const {
    protocol::RawProperties raw;
    for (const auto& [key, value] : properties) raw[key] = EncodeValue(value, customTypes);
    return raw;
}

bool ClientContext::SendEncoded(Bytes bytes, Delivery delivery) {
    if (!connection) {
        LogError("The room service is not connected; a message was not sent");
        return false;
    }
    // The limit is inclusive: a message of exactly kMaxMessageBytes is sent.
    if (bytes.size() > protocol::kMaxMessageBytes) {
        LogError("A message of " + std::to_string(bytes.size()) + " bytes is over the limit of " +
                 std::to_string(protocol::kMaxMessageBytes) + " and was not sent");
        return false;
    }
    connection->Send(std::move(bytes), delivery);
    return true;
}

}  // namespace engine
