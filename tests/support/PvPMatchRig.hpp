#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/net/Room.hpp"
#include "game/pvp/match/PvPMode.hpp"
#include "tests/support/BootedRoomRig.hpp"

class PvPGameMode;

namespace testing_support {

// Booted games in one PvP match room: the first makes the room and the match object, each loads
// arena 0 as a match does.
class PvPMatchRig {
public:
    explicit PvPMatchRig(BootedRoomRig::Server server = BootedRoomRig::Server::Loopback);

    // Boots a game in the PvP lobby; the first creates the match room, the others join it.
    // Answers its index (a test failure when it does not get in).
    size_t Join();
    // On the room's master: the match object for the players in room order, split into two teams
    // by turns in team modes, all in team 1 otherwise.
    void MakeMatch(PvPMode mode);
    // Every game holds the match object (stepping until it does), then loads the arena.
    bool LoadArenaOnEveryGame();
    // The game's copy of the match; null when it has none.
    PvPGameMode* MatchOn(size_t index);
    bool StartedOnEveryGame();
    // The game's room player record.
    engine::RoomPlayer PlayerOf(size_t index);
    // Leaves the room with the game; it keeps running outside.
    void Leave(size_t index);

    // The current game's local player stands where one of the arena's spawn points is.
    static bool OnASpawnPoint();

    BootedRoomRig rig;
    std::string roomName;
    std::vector<size_t> inRoom;
};

}  // namespace testing_support
