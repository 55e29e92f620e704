#pragma once

#include <cstdint>

#include "game/utils/singletons/SimpleSingleton.hpp"

// The online hub's building service, as far as the player's chop reports to it. Its server calls
// come with the hub.
class z_BuildingNetworkManager : public Kestrix::Utils::SimpleSingleton<z_BuildingNetworkManager> {
public:
    // The local player removed the piece with the id.
    void OnPlayerRemovedBuilding(int32_t /*pieceId*/) {}
};
