#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/Room.hpp"
#include "game/pvp/match/PvPMode.hpp"

// The PvP rooms of the lobby "PvPLobby": match rooms of six, listed with their mode, and invisible
// party rooms of three.
namespace lobby {

inline constexpr uint8_t MaxPlayersPvP = 6;
inline constexpr uint8_t MaxPlayersPvPParty = 3;

engine::RoomOptions PvPRoomOptions();
engine::RoomOptions PvPPartyRoomOptions();
// Joins or creates the named party room; without a name creates one with a new name.
void CreateRoomPvPParty(const std::string& roomName);
// A new match room with places reserved for the party.
void CreateRoomPvP(PvPMode mode, const std::vector<std::string>& expectedUsers);
// A random match room of the mode on this platform and version; a failure runs the callback once.
void JoinRandomRoomPvP(PvPMode inPvPMode, const std::vector<std::string>& expectedUsers,
                       std::function<void()> inOnJoinRandomFailed);
// The first kept room of the mode with a compatible version on Android or iOS.
void TryJoinRandomRoomPvPCrossplay(PvPMode inPvPMode, const std::vector<std::string>& expectedUsers,
                                   std::function<void()> inOnJoinRandomFailed);
// The local player spawned and put into play, as a co-op room's join does.
void SpawnPvPPlayer();
// The room-join step's activation of the local player.
void ActivateLocalPlayer();

}  // namespace lobby
