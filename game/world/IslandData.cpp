#include "game/world/IslandData.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/devices/storage/IslandChestInteractionObject.hpp"

namespace {

engine::Ref<engine::Transform> FindChild(engine::Transform& root, const char* path) {
    engine::Transform* found = root.Find(path);
    return found ? engine::Ref<engine::Transform>(*found) : engine::Ref<engine::Transform>();
}

}  // namespace

void IslandData::Fill() {
    kayakSpawner = FindChild(transform(), kKayakSpawnerPath);
    playerSpawner = FindChild(transform(), kPlayerSpawnerPath);
}

void IslandData::FillAllChestIsland() {
    islandChests.clear();
    for (IslandChestInteractionObject* chest : GetComponentsInChildren<IslandChestInteractionObject>(true))
        islandChests.emplace_back(*chest);
}

engine::Routine IslandData::Init() {
    co_return;
}

bool IslandData::HasAnyLockedChest(const IslandChestInteractionObject* excludeChest) const {
    for (const engine::Ref<IslandChestInteractionObject>& chest : islandChests)
        if (chest && chest.get() != excludeChest && chest->isLocked) return false;
    return true;
}

void IslandData::RespawnAnimals() {}
