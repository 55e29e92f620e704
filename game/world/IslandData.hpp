#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/world/IslandRouteListData.hpp"

class IslandChestInteractionObject;
namespace Torvane::Island {
class BaseGenerator;
class IslandResourceCollector;
}  // namespace Torvane::Island

// The root of an island template: where the kayak and the player arrive, its chests, and the
// generators that fill it from the trip's seed.
class IslandData : public engine::Behaviour {
public:
    static constexpr const char* kKayakSpawnerPath = "Spawners/KayakSpawner";
    static constexpr const char* kPlayerSpawnerPath = "Spawners/PlayerSpawner";

    engine::Ref<engine::Transform> kayakSpawner;
    engine::Ref<engine::Transform> playerSpawner;
    IslandRouteListData::IslandSize islandSize = IslandRouteListData::IslandSize::Small;
    IslandRouteListData::IslandType islandType = IslandRouteListData::IslandType::Island1;
    std::vector<engine::Ref<IslandChestInteractionObject>> islandChests;
    std::shared_ptr<Torvane::Island::IslandResourceCollector> _islandResourceCollector;
    // In their authored order.
    std::vector<engine::Ref<Torvane::Island::BaseGenerator>> _generators;

    // The authoring steps: the two spawn points by their paths, the chests below the root, the
    // generators of the root.
    void Fill();
    void FillAllChestIsland();
    void FillGenerators();

    // Generates the island from the trip's seed and counts what it offers into a new tally.
    engine::Routine Init();
    // True when no chest but `excludeChest` is still locked.
    bool HasAnyLockedChest(const IslandChestInteractionObject* excludeChest) const;
    // The boar and deer generators of the root make their animals again.
    void RespawnAnimals();
    // Every generator that downloads its templates has all its answers.
    bool IsAllGeneratorComplete() const;
    bool IsAllAsyncSpawnersLoadedTemplates() const { return IsAllGeneratorComplete(); }

protected:
    void Update() override;
};
