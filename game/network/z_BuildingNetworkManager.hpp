#pragma once

#include <cstdint>
#include <vector>

#include "game/network/z_NetworkManagerRecords.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::Building {
class BasePoolingBuilding;
}

// The hub's shared raft: rebuilt from the server's list on every room join, pieces placed and
// removed by others applied, the local player's placements and removals sent.
class z_BuildingNetworkManager : public Kestrix::Utils::SimpleSingleton<z_BuildingNetworkManager> {
public:
    void LoadBuildings();
    // Every loaded piece back to the pool, then each received one built in order.
    void LoadBuildingsCallback(const std::vector<z_BuildingNetworkData>& buildings);
    // Built under the record's id, without the build effect; the world's id counter is kept.
    void OnSomeonePlacedBuilding(const z_BuildingNetworkData& record);
    void OnSomeoneRemovedBuilding(int32_t id);
    // Sent with id 0; the server's answer becomes the piece's id while it still stands.
    void OnPlayerPlacedBuilding(Torvane::Building::BasePoolingBuilding& piece);
    void OnPlayerRemovedBuilding(int32_t id);
    // Every piece back to the pool, their records gone with them: the hub's world is the server's.
    static void ReturnAllPieces();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
