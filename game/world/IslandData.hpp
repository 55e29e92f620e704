#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tasks/Routine.hpp"

// The root of an island template: where the kayak and the player arrive.
class IslandData : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> kayakSpawner;
    engine::Ref<engine::Transform> playerSpawner;

    // Generates the island from the trip's seed; the generators come with the ocean world.
    engine::Routine Init();
};
