/*
 * Shuffles the spawners in place with the seed, then hands the template reference to the first
 * ones and starts them. Init has to come first, because the size and the seed are read here.
 */
#include "game/world/generation/AnimalGenerator.hpp"

#include <algorithm>

#include <exception>

#include "engine/core/Log.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/network/NetTemplatePool.hpp"
#include "game/utils/legacy/ArrayExtension.hpp"

namespace Torvane::Island {

void AnimalGenerator::Generate() {
    if (animalSpawners.empty()) return;
    RegisterNetTemplate();
    // A negative limit becomes 0 here; cast directly to size_t it would turn into a huge count.
    const auto count = static_cast<size_t>(std::max(GetLimitCount(_islandSize), 0));
    Utils::Extension::ArrayExtension::Shuffle(animalSpawners, _seed);
    // A limit of 4 with 3 spawners visits 3. An empty reference uses up its turn and is not
    // replaced by a later spawner.
    for (size_t index = 0; index < std::min(count, animalSpawners.size()); ++index) {
        if (!animalSpawners[index]) continue;
        animalSpawners[index]->SetTemplateReference(_assetReference);
        animalSpawners[index]->Spawn();
    }
}

// Every peer registers the animal with the room's pool, so the master's animals reach the guests.
void AnimalGenerator::RegisterNetTemplate() const {
    // A request that throws is only logged, so the spawners are still started.
    try {
        AssetsPreloader::GetGameTemplate(_assetReference,
                                         [](const AssetDownloadResponse<GameTemplate>& response) {
                                             if (response.result)
                                                 NetTemplatePool::Register(response.result->templateName);
                                         });
    } catch (const std::exception& failure) {
        engine::LogWarning(std::string("The animal template is not registered: ") + failure.what(), this);
    }
}

void AnimalGenerator::RespawnAnimals() {
    // Spawners that never made an animal ignore the call, so the places left out by the shuffle
    // stay empty.
    for (const engine::Ref<IslandAnimalSpawner>& spawner : animalSpawners)
        if (spawner) spawner->Respawn();
}

}  // namespace Torvane::Island
