/*
 * Declares the state of one tank together with the checks that belong before each change. Checks
 * and actions are separate: AddFish doesn't test the weight itself, so CanAddFish has to be asked
 * first. The use point calls a check and then its action, while the building piece reads the
 * fields to save them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/devices/AquariumFish.hpp"
#include "game/devices/aquarium/AquariumFishAI.hpp"
#include "game/items/ItemType.hpp"

class FishMovementZone;
struct SBIAquarium;

namespace Torvane::Building {

// A fish tank: up to three levels of sea water, then live fish up to a total weight of ten, each
// swimming in the zone of the current level.
class Aquarium : public engine::Behaviour {
public:
    static constexpr int32_t MAX_FISH_CAPACITY = 10;
    static constexpr int32_t MAX_WATER_CAPACITY = 3;

    engine::Ref<engine::Transform> bucketAnimTarget;
    engine::Ref<engine::Transform> fishSpawnContainer;
    // Shares its index, waterCapacity - 1, with the zones below, so both arrays must run from the
    // lowest level to the highest.
    std::array<engine::Ref<engine::SceneObject>, MAX_WATER_CAPACITY> waterLevels;
    std::array<engine::Ref<FishMovementZone>, MAX_WATER_CAPACITY> fishMovementZones;
    // The present level, from 0 for dry up to MAX_WATER_CAPACITY, not the most the tank can hold.
    int32_t waterCapacity = 0;
    // Fish per type, with no entry for a type that has none left.
    std::map<ItemType, int32_t> spawnedFishType;
    std::vector<engine::Ref<AquariumFishAI>> spawnedFishAi;
    // Sum of the table weights of the fish added and not yet removed.
    int32_t currentWeight = 0;

    bool CanAddWater() const { return waterCapacity < MAX_WATER_CAPACITY; }
    void AddWater();
    void UpdateWaterView();
    FishMovementZone* GetCurrentFishMovementZone() const;
    static bool HasFishType(ItemType type);
    bool CanAddFish(ItemType type) const;
    bool CanTakeFish() const { return currentWeight > 0; }
    void AddFish(ItemType type);
    void CreateFish(ItemType type);
    ItemType GetRandomFishType() const;
    void RemoveFish(ItemType type);
    std::vector<ItemType> GetSpawnedFishType() const;
    void LoadModel(const SBIAquarium& record);
    void Reset();
    void OnSuccessMove();

private:
    void UpdateFishMovementBounds();
    static void ReturnFish(AquariumFishAI& fish);
};

}  // namespace Torvane::Building
