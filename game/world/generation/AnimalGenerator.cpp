#include "game/world/generation/AnimalGenerator.hpp"

#include <algorithm>

#include "game/utils/legacy/ArrayExtension.hpp"

namespace Torvane::Island {

void AnimalGenerator::Generate() {
    if (animalSpawners.empty()) return;
    const auto count = static_cast<size_t>(std::max(GetLimitCount(_islandSize), 0));
    Utils::Extension::ArrayExtension::Shuffle(animalSpawners, _seed);
    for (size_t index = 0; index < std::min(count, animalSpawners.size()); ++index) {
        if (!animalSpawners[index]) continue;
        animalSpawners[index]->SetTemplateReference(_assetReference);
        animalSpawners[index]->Spawn();
    }
}

void AnimalGenerator::RespawnAnimals() {
    for (const engine::Ref<IslandAnimalSpawner>& spawner : animalSpawners)
        if (spawner) spawner->Respawn();
}

}  // namespace Torvane::Island
