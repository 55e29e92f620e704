/*
 * Drives a PvP match across the games of a booted rig. Join boots a game and brings it through the
 * lobby into the shared room, MakeMatch creates the match from the first game in it, and
 * LoadArenaOnEveryGame waits for the match to appear everywhere before loading the arena. `inRoom`
 * holds the rig indexes of the games that take part and decides who is asked.
 */
#include "tests/support/PvPMatchRig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Find.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyPvPRooms.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/arena/PvPSpawnPoint.hpp"
#include "tests/support/Rooms.hpp"

namespace testing_support {

PvPMatchRig::PvPMatchRig(BootedRoomRig::Server server) : rig(server) {}

size_t PvPMatchRig::Join() {
    const size_t index = rig.AddGame();
    // The first game creates the room and its name is kept for those that follow. Once every game
    // has left, the next to join creates a new room.
    const bool first = inRoom.empty();
    rig.On(index, [] {
        LobbyController::SetIsPvPMode(true);
        LobbyController::Connect("eu");
    });
    EXPECT_TRUE(rig.StepUntil([&] { return rig.On(index, [] { return Rooms().InLobby(); }); }, 600))
        << rig.LogOf(index);
    if (first) {
        rig.On(index, [] { lobby::CreateRoomPvP(PvPMode::DM, {}); });
    } else {
        rig.On(index, [&] { LobbyController::JoinRoom(roomName, {}); });
    }
    EXPECT_TRUE(rig.StepUntil([&] { return rig.On(index, [] { return Rooms().InRoom(); }); }, 600))
        << rig.LogOf(index);
    if (first) roomName = rig.On(index, [] { return Rooms().currentRoom()->name(); });
    inRoom.push_back(index);
    return index;
}

void PvPMatchRig::MakeMatch(PvPMode mode) {
    rig.On(inRoom.front(), [&] {
        std::vector<std::string> team1;
        std::vector<std::string> team2;
        bool second = false;
        // Players are dealt out in turn: in a team mode four players A, B, C, D become A, C
        // against B, D. In any other mode all of them go into the first list and the second stays
        // empty.
        for (const auto& [actor, player] : Rooms().currentRoom()->players()) {
            (IsTeamMode(mode) && second ? team2 : team1).push_back(player.userId);
            second = !second;
        }
        LobbyController::SetCurrentPvPMode(mode);
        Rooms().Instantiate(PvPGameMode::kTemplate, engine::Vector3(0.0f), engine::kIdentityRotation, 0,
                            PvPGameMode::InstantiationData(team1, team2, mode));
    });
}

PvPGameMode* PvPMatchRig::MatchOn(size_t index) {
    return rig.On(index, [] { return PvPGameMode::Instance(); });
}

bool PvPMatchRig::LoadArenaOnEveryGame() {
    // The match is made on one game and reaches the others only as they are stepped, so loading
    // waits until each has an instance.
    const bool everywhere = rig.StepUntil([&] {
        return std::all_of(inRoom.begin(), inRoom.end(),
                           [&](size_t index) { return MatchOn(index) != nullptr; });
    });
    if (!everywhere) return false;
    for (size_t index : inRoom) rig.On(index, [] { PvPManagerUI::LoadArena(0); });
    return true;
}

// Looks without stepping, so it can serve as a condition for StepUntil; a game that has no match
// yet counts as not started.
bool PvPMatchRig::StartedOnEveryGame() {
    return std::all_of(inRoom.begin(), inRoom.end(), [&](size_t index) {
        const PvPGameMode* match = MatchOn(index);
        return match && match->isMatchStarted();
    });
}

engine::RoomPlayer PvPMatchRig::PlayerOf(size_t index) {
    return rig.On(index, [] { return Rooms().localPlayer(); });
}

void PvPMatchRig::Leave(size_t index) {
    rig.On(index, [] { Rooms().LeaveRoom(); });
    // The game itself stays booted in the rig, so the other indexes keep their meaning.
    std::erase(inRoom, index);
}

bool PvPMatchRig::OnASpawnPoint() {
    const Player* local = Player::Instance();
    if (!local || !local->fpsController) return false;
    const engine::Vector3 at = local->fpsController->transform().position();
    for (const PvPSpawnPoint* point : engine::FindObjectsOfType<PvPSpawnPoint>()) {
        const engine::Vector3 spot = point->transform().position();
        // Height is ignored, so a player still falling onto the point counts. For a point at x 10,
        // z 4, a player at 10.4, 4.4 is on it and one at 10.5, 4 is not.
        if (std::abs(spot.x - at.x) < 0.5f && std::abs(spot.z - at.z) < 0.5f) return true;
    }
    return false;
}

}  // namespace testing_support
