/*
 * Keeps a tank's water level, its live fish and their summed weight in step, and passes changes on
 * to the save records. CreateFish and RemoveFish update the count per type, the list of fish and
 * the weight together, and Reset clears all three. AddFish wraps CreateFish with a type filter and
 * a record refresh, while LoadModel calls it directly, so loading asks for no refresh. The water
 * level selects both the water object shown and the zone the fish swim in, so a dry tank gets no
 * new fish.
 */
#include "game/devices/aquarium/Aquarium.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/devices/garden/FarmGround.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "game/world/scene/FishMovementZone.hpp"

namespace Torvane::Building {
namespace {

// The fish the tank can create; other types listed in the table are never created.
constexpr std::array kCreatable{ItemType::RawFish,      ItemType::RawFishSmall_2, ItemType::RawFishSmall_3,
                                ItemType::RawFishBig_1, ItemType::RawPoisonFish,  ItemType::RawBeautifulFish};

// Null both when the constants aren't there and when the type isn't in the table, so callers treat
// the two alike. The pointer leads into the shared table and isn't owned by the caller.
const AquariumFish* FishData(ItemType type) {
    const GameplayConst* constants = FarmGround::Constants();
    if (!constants) return nullptr;
    const auto& table = constants->aquariumFishes;
    auto found = std::find_if(table.begin(), table.end(),
                              [type](const AquariumFish& fish) { return fish.fishType == type; });
    return found == table.end() ? nullptr : &*found;
}

void RefreshRecords() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->AquariumsUpdate();
}

}  // namespace

void Aquarium::AddWater() {
    waterCapacity = std::min(waterCapacity + 1, MAX_WATER_CAPACITY);
    UpdateWaterView();
    UpdateFishMovementBounds();
    RefreshRecords();
}

void Aquarium::UpdateWaterView() {
    // At most one water object shows: at level 2 only index 1 does, and at level 0 the index
    // compared with is -1, so none does.
    for (int32_t i = 0; i < MAX_WATER_CAPACITY; ++i)
        DeviceUse::SetShown(waterLevels[i], i == waterCapacity - 1);
}

FishMovementZone* Aquarium::GetCurrentFishMovementZone() const {
    if (waterCapacity <= 0) return nullptr;
    // Level 1 maps to index 0 and level 3 to index 2; the min keeps a level above the maximum
    // inside the array.
    return fishMovementZones[std::min(waterCapacity, MAX_WATER_CAPACITY) - 1].get();
}

bool Aquarium::HasFishType(ItemType type) {
    return FishData(type) != nullptr;
}

bool Aquarium::CanAddFish(ItemType type) const {
    const AquariumFish* fish = FishData(type);
    // The limit is inclusive: at a weight of 8, a fish of weight 2 still fits and one of weight 3
    // doesn't.
    return fish && waterCapacity >= 1 && currentWeight + fish->weight <= MAX_FISH_CAPACITY;
}

void Aquarium::AddFish(ItemType type) {
    if (std::find(kCreatable.begin(), kCreatable.end(), type) == kCreatable.end()) return;
    CreateFish(type);
    RefreshRecords();
}

// Doesn't test the weight limit: new fish are expected to have passed CanAddFish, and a loaded
// record is taken as it stands.
void Aquarium::CreateFish(ItemType type) {
    FishMovementZone* zone = GetCurrentFishMovementZone();
    const AquariumFish* data = FishData(type);
    if (!zone || !data) return;
    const engine::SpawnPlacement placement{.position = zone->RandomPoint(),
                                           .rotation = engine::kIdentityRotation,
                                           .parent = fishSpawnContainer.get()};
    engine::ObjectPool* pool = engine::ObjectPool::Instance();
    engine::SceneObject* object =
        pool ? pool->SpawnTemplate(data->fishTemplate, placement)
             : engine::App::Current().templates().Instantiate(data->fishTemplate, *placement.position,
                                                              *placement.rotation, placement.parent);
    AquariumFishAI* fish = object ? object->GetComponent<AquariumFishAI>() : nullptr;
    if (!fish) {
        engine::LogError("The aquarium fish template '" + data->fishTemplate + "' makes no swimming fish");
        if (object) engine::Destroy(*object);
        return;
    }
    fish->fishType = type;
    fish->SetZone(zone);
    fish->ChangeRandomState();
    // Counted only after the last early return, so a failed spawn leaves the weight, the counts
    // and the list as they were.
    currentWeight += data->weight;
    ++spawnedFishType[type];
    spawnedFishAi.emplace_back(fish);
}

ItemType Aquarium::GetRandomFishType() const {
    if (spawnedFishType.empty()) return ItemType::None;
    auto pick = spawnedFishType.begin();
    // Picks among the distinct types, not the single fish: five fish of one type and one of
    // another make just two entries to choose from.
    std::advance(pick, engine::SharedRandom().Range(0, static_cast<int>(spawnedFishType.size())));
    return pick->first;
}

void Aquarium::RemoveFish(ItemType type) {
    auto count = spawnedFishType.find(type);
    if (count == spawnedFishType.end()) return;
    // The entry has to go at zero, because GetRandomFishType offers whatever keys are left in the
    // map.
    if (--count->second <= 0) spawnedFishType.erase(count);
    if (const AquariumFish* data = FishData(type)) currentWeight -= data->weight;
    // The search runs from the back, so of several fish of this type the one added last leaves
    // first.
    auto last = std::find_if(
        spawnedFishAi.rbegin(), spawnedFishAi.rend(),
        [type](const engine::Ref<AquariumFishAI>& fish) { return fish && fish->fishType == type; });
    if (last == spawnedFishAi.rend()) return;
    ReturnFish(**last);
    // A reverse iterator's base() lies one element after the one it refers to, so it is stepped on
    // once first. With three fish and the match at index 1, this erases begin() + 1.
    spawnedFishAi.erase(std::next(last).base());
}

std::vector<ItemType> Aquarium::GetSpawnedFishType() const {
    std::vector<ItemType> types;
    for (const auto& fish : spawnedFishAi)
        if (fish) types.push_back(fish->fishType);
    return types;
}

void Aquarium::LoadModel(const SBIAquarium& record) {
    waterCapacity = std::clamp(record.waterCapacity, 0, MAX_WATER_CAPACITY);
    // The water level must be set before the fish are made, since CreateFish needs a zone and does
    // nothing at level 0. The weight isn't read from the record but adds up again fish by fish.
    UpdateWaterView();
    if (record.spawnedFishType)
        for (ItemType type : *record.spawnedFishType) CreateFish(type);
    UpdateFishMovementBounds();
}

void Aquarium::Reset() {
    for (const auto& level : waterLevels) DeviceUse::SetShown(level, false);
    for (const auto& fish : spawnedFishAi)
        if (fish) ReturnFish(*fish);
    spawnedFishType.clear();
    spawnedFishAi.clear();
    currentWeight = 0;
    waterCapacity = 0;
}

void Aquarium::OnSuccessMove() {
    UpdateFishMovementBounds();
    // The stored targets were drawn from the zone before the move, so without new ones the fish
    // would swim back toward the old place.
    for (const auto& fish : spawnedFishAi)
        if (fish) fish->ResetPosition();
}

void Aquarium::UpdateFishMovementBounds() {
    FishMovementZone* zone = GetCurrentFishMovementZone();
    for (const auto& fish : spawnedFishAi)
        if (fish) fish->SetZone(zone);
}

// The counterpart of the spawn in CreateFish: through the pool if there is one, otherwise by plain
// destruction. The caller still has to drop its list entry.
void Aquarium::ReturnFish(AquariumFishAI& fish) {
    if (engine::ObjectPool* pool = engine::ObjectPool::Instance())
        pool->Despawn(fish.gameObject());
    else
        engine::Destroy(fish.gameObject());
}

}  // namespace Torvane::Building
