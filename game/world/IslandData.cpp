/*
 * Builds an island in stages from one seed and counts its contents into a tally. The Fill methods
 * collect the references beforehand; Init then runs the generators, waits until those that load
 * templates have their answers, lets them spawn, and adds the seasonal objects, chests, keys and
 * letters. The tally is initialized last, after the counts of chests, keys and letters have gone
 * in. Init depends on the collected lists, so with empty ones it generates nothing from them and
 * counts no chests.
 */
#include "game/world/IslandData.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/devices/storage/IslandChestInteractionObject.hpp"
#include "game/items/KeyDoorPickable.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/generation/AnimalGenerator.hpp"
#include "game/world/generation/ChristmasGenerator.hpp"
#include "game/world/generation/IslandResourceCollector.hpp"
#include "game/world/quests/QuestLetterInteractionObject.hpp"

namespace {

using Torvane::ItemType;
using Torvane::Island::AsyncBaseGenerator;
using Torvane::Island::BaseGenerator;

engine::Ref<engine::Transform> FindChild(engine::Transform& root, const char* path) {
    engine::Transform* found = root.Find(path);
    return found ? engine::Ref<engine::Transform>(*found) : engine::Ref<engine::Transform>();
}

void SeedEngineRandom(int32_t seed) {
    engine::App::Current().random().Seed(static_cast<uint32_t>(seed));
}

}  // namespace

void IslandData::Fill() {
    kayakSpawner = FindChild(transform(), kKayakSpawnerPath);
    playerSpawner = FindChild(transform(), kPlayerSpawnerPath);
}

void IslandData::FillAllChestIsland() {
    islandChests.clear();
    // Chests are searched through the whole hierarchy, with true passed as the argument, while
    // FillGenerators looks at the components of this object alone.
    for (IslandChestInteractionObject* chest : GetComponentsInChildren<IslandChestInteractionObject>(true))
        islandChests.emplace_back(*chest);
}

void IslandData::FillGenerators() {
    _generators.clear();
    for (BaseGenerator* generator : GetComponents<BaseGenerator>()) _generators.emplace_back(*generator);
}

engine::Routine IslandData::Init() {
    const IslandManager* islands = IslandManager::Instance();
    // Without an island manager the seed is 0, so the island still comes out of a fixed seed.
    const int32_t seed = islands ? islands->GenerateSeed : 0;
    _islandResourceCollector = std::make_shared<Torvane::Island::IslandResourceCollector>();
    // The local copy keeps this tally alive across the wait, and the rest of the routine goes on
    // with it even if another Init replaces the member.
    const std::shared_ptr<Torvane::Island::IslandResourceCollector> tally = _islandResourceCollector;

    SeedEngineRandom(seed);
    // The generators run in list order after a single seeding, so reordering them can change what
    // each one draws from the engine's random source.
    for (const engine::Ref<BaseGenerator>& generator : _generators) {
        if (!generator) continue;
        generator->Init(islandSize, seed, tally);
        generator->Generate();
    }
    const engine::Ref<IslandData> self(*this);
    engine::Wait loaded =
        engine::WaitUntil([self] { return !self || self->IsAllAsyncSpawnersLoadedTemplates(); });
    co_await loaded;
    for (const engine::Ref<BaseGenerator>& generator : _generators)
        if (auto* async = dynamic_cast<AsyncBaseGenerator*>(generator.get())) async->SpawnTemplates();

    // Seeding again makes the draws that follow independent of how many were used before and
    // during the wait.
    SeedEngineRandom(seed);
    if (auto* christmas = GetComponent<Torvane::Island::ChristmasGenerator>()) {
        christmas->Init(islandSize, seed, tally);
        christmas->Generate();
    }
    for (const engine::Ref<IslandChestInteractionObject>& chest : islandChests) {
        if (!chest) continue;
        chest->Init();
        // Only chests that still exist are initialized and counted.
        tally->AddCollectedItem(ItemType::ChestIsland, 1);
    }
    const auto keys = static_cast<int32_t>(engine::FindObjectsOfType<KeyDoorPickable>().size());
    if (keys > 0) tally->AddCollectedItem(ItemType::KeyDoor1, keys);
    const auto letters =
        static_cast<int32_t>(engine::FindObjectsOfType<QuestLetterInteractionObject>().size());
    if (letters > 0) tally->AddCollectedItem(ItemType::Letter, letters);
    tally->Initialize();
}

// The result is the reverse of what the name suggests. With two chests, one locked and passed as
// excludeChest and the other open, it returns true; if the other is locked too, it returns false.
// An empty list gives true.
bool IslandData::HasAnyLockedChest(const IslandChestInteractionObject* excludeChest) const {
    for (const engine::Ref<IslandChestInteractionObject>& chest : islandChests)
        if (chest && chest.get() != excludeChest && chest->isLocked) return false;
    return true;
}

void IslandData::RespawnAnimals() {
    if (auto* boars = GetComponent<Torvane::Island::CabanGenerator>()) boars->RespawnAnimals();
    if (auto* deer = GetComponent<Torvane::Island::DeerGenerator>()) deer->RespawnAnimals();
}

bool IslandData::IsAllGeneratorComplete() const {
    return std::all_of(_generators.begin(), _generators.end(),
                       [](const engine::Ref<BaseGenerator>& generator) {
                           auto* async = dynamic_cast<AsyncBaseGenerator*>(generator.get());
                           // An empty reference or a generator of another type counts as complete,
                           // so an island without loading generators does not hold up the wait in
                           // Init.
                           return !async || async->IsAllSpawnerResponseComplete();
                       });
}

void IslandData::Update() {
    // The tally exists from the start of Init, so it is already ticked while the routine waits for
    // templates.
    if (_islandResourceCollector) _islandResourceCollector->Tick();
}
