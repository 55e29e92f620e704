/*
 * Copies the live state of a room into the record the server list keeps, either from a lobby
 * report or from the joined room itself. Both overloads end in TakeProperties, so the custom
 * properties are read by the same rules.
 */
#include "game/network/joining/RoomInfoPlayer.hpp"

namespace {

template <class T>
const T* PropertyOf(const engine::Properties& properties, const char* key) {
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : found->second.As<T>();
}

}  // namespace

void RoomInfoPlayer::UpdateData(const engine::RoomInfo& room) {
    Name = room.name;
    MaxPlayers = static_cast<uint8_t>(room.maxPlayers);
    PlayerCount = room.playerCount;
    IsOnline = room.isOpen && !room.removedFromList;
    TakeProperties(room.customProperties);
}

void RoomInfoPlayer::UpdateData(const engine::Room& room) {
    Name = room.name();
    MaxPlayers = room.maxPlayers();
    PlayerCount = room.playerCount();
    IsOnline = room.isOpen() && room.isVisible();
    TakeProperties(room.customProperties());
}

// A property missing from the report leaves its field as it was, so a report without IsCreative
// does not turn a known creative room into a survival one.
void RoomInfoPlayer::TakeProperties(const engine::Properties& properties) {
    if (const bool* creative = PropertyOf<bool>(properties, "IsCreative")) IsCreative = *creative;
    if (const int32_t* platform = PropertyOf<int32_t>(properties, "Platform"))
        Platform = static_cast<LobbyController::RoomPlatform>(*platform);
    if (const std::string* version = PropertyOf<std::string>(properties, "AppVersion")) AppVersion = *version;
}

void RoomInfoPlayer::Reset() {
    // Name, mode, platform and version stay, so the row can still be shown and matched by name
    // later.
    IsOnline = false;
    PlayerCount = 0;
}
