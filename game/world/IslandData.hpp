#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/world/IslandRouteListData.hpp"

class IslandChestInteractionObject;

// The root of an island template: where the kayak and the player arrive, and its chests.
class IslandData : public engine::Behaviour {
public:
    static constexpr const char* kKayakSpawnerPath = "Spawners/KayakSpawner";
    static constexpr const char* kPlayerSpawnerPath = "Spawners/PlayerSpawner";

    engine::Ref<engine::Transform> kayakSpawner;
    engine::Ref<engine::Transform> playerSpawner;
    IslandRouteListData::IslandSize islandSize = IslandRouteListData::IslandSize::Small;
    IslandRouteListData::IslandType islandType = IslandRouteListData::IslandType::Island1;
    std::vector<engine::Ref<IslandChestInteractionObject>> islandChests;

    // The authoring steps: the two spawn points by their paths, the chests below the root.
    void Fill();
    void FillAllChestIsland();

    // Generates the island from the trip's seed; the generators come with the island generation.
    engine::Routine Init();
    // True when no chest but `excludeChest` is still locked.
    bool HasAnyLockedChest(const IslandChestInteractionObject* excludeChest) const;
    // Re-creates the island's animals under a new network authority; the animal generators that it
    // asks come with the island generation.
    void RespawnAnimals();
};
