#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/Room.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class Player;

#define PVP_MODE_TYPES(X) X(DM, 0) X(TDM, 1) X(CTF, 2) X(FreeMode, 3)
DRIFTWOOD_ENUM(PvPModeType, int32_t, PVP_MODE_TYPES)
#undef PVP_MODE_TYPES

// The running PvP match; it exists only in a match. The match itself comes with PvP.
class PvPGameMode : public Kestrix::Utils::SimpleSingleton<PvPGameMode> {
public:
    PvPModeType PvPMode = PvPModeType::DM;
    bool alreadyShowAFKWarning = false;
    double lastTimeChangePlayerPosition = -1.0;  // engine time of the last move; -1 before the match

    // The local player moved: the idle warning is cleared; its popup comes with the match.
    void SetPlayerActive();

    // Marks a room member ready (or not) for the match.
    void SetPlayerReadyState(int32_t actorNumber, bool ready) {
        if (ready)
            readyActors.insert(actorNumber);
        else
            readyActors.erase(actorNumber);
    }
    std::set<int32_t> readyActors;

    // What the match records of each player, by actor number.
    struct PlayerRecord {
        int32_t teamId = 0;
        float damageDone = 0.0f;
        float damageTaken = 0.0f;
        int32_t kills = 0;
        int32_t deaths = 0;
        std::map<int32_t, double> assists;  // attacker's actor number to the server time of the hit
    };
    std::map<int32_t, PlayerRecord> records;

    // Everyone in the modes DM and FreeMode, else players of different teams.
    bool AreEnemies(const engine::RoomPlayer& a, const engine::RoomPlayer& b);
    // Adds the damage to both records and stamps the attacker in the victim's assists.
    void OnTakeDamage(const engine::RoomPlayer& attacker, const engine::RoomPlayer& victim, float damage);
    void SendOnKill(const engine::RoomPlayer& killer, const engine::RoomPlayer& victim);
    // The player who hit the victim last, or null.
    Player* GetLastAssistant(const engine::RoomPlayer& victim);

    // Where each team's players come back, by team id.
    std::vector<engine::Ref<engine::Transform>> teamSpawnPoints;
    // The spawn point of the player's team; null when the scene has none for it.
    engine::Transform* GetSpawnPoint(const engine::RoomPlayer& player) const;
    // Opens the match results table, or closes it when open; its scores come with the match.
    void ToggleMatchStatistics();
};
