#pragma once

#include <string>

#include "engine/core/Component.hpp"

// At the airplane's belly: where its crate comes from.
class AirplaneDropSpawner : public engine::Behaviour {
public:
    std::string AirplaneDropTemplate;
    float distanceFromDovoCargo = 15.0f;

    // The crate, over the network on the room's master, sent to beside the raft.
    void SpawnDrop();
};
