#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class PvPSpawnPoint;
namespace engine {
class Transform;
}

// The arena of the running match, on the object "PvPArena": it loads the arena's raft and PvP
// objects, gives the spawn spots, and takes the PvP objects away when the room is left.
class PvPArena : public Kestrix::Utils::SimpleSingleton<PvPArena> {
public:
    std::vector<engine::Ref<PvPSpawnPoint>> spawnPoints;

    // Loads arena `index` of the match's mode with the match running.
    void Init(int32_t index);
    engine::Transform* GetRandomSpawnPoint(int32_t index);
    // Of the team's points in list order, the one at index mod their count; a team without points
    // takes any point by the same index, and with no point at all there is none (warned).
    engine::Transform* GetSpawnPoint(int32_t teamId, int32_t index);

    // Nothing on the arena can be aimed at and used.
    static void DisableInteractingObjects();
    static void DespawnArena();

protected:
    void Update() override;

private:
    std::vector<engine::Ref<PvPSpawnPoint>>& Points();
};
