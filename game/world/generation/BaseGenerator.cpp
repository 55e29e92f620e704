/*
 * Holds the setup shared by the generators and the two phases of the downloading ones.
 * LoadShuffled starts the requests, the caller waits until IsAllSpawnerResponseComplete is true,
 * and SpawnTemplates then makes the copies. Spawning earlier would treat unanswered places as
 * failed.
 */
#include "game/world/generation/BaseGenerator.hpp"

#include <algorithm>

#include "game/utils/legacy/ArrayExtension.hpp"
#include "game/world/generation/IslandResourceItemSpawn.hpp"

namespace Torvane::Island {

void BaseGenerator::Init(IslandSize islandSize, int32_t seed,
                         std::shared_ptr<IslandResourceCollector> islandResourceCollector) {
    _islandSize = islandSize;
    _seed = seed;
    _islandResourceCollector = std::move(islandResourceCollector);
}

bool AsyncBaseGenerator::IsAllSpawnerResponseComplete() {
    // Empty references and places that never started loading count as complete, or the wait would
    // never end. A failed download is an answer too.
    return std::all_of(Places().begin(), Places().end(),
                       [](const engine::Ref<IslandResourceItemSpawn>& place) {
                           return !place || !place->IsStartedLoading() || place->HasResponse();
                       });
}

void AsyncBaseGenerator::SpawnTemplates() {
    for (const engine::Ref<IslandResourceItemSpawn>& place : Places())
        if (place && place->IsStartedLoading()) place->TrySpawn();
}

void AsyncBaseGenerator::LoadShuffled(int32_t count) {
    std::vector<engine::Ref<IslandResourceItemSpawn>>& places = Places();
    Utils::Extension::ArrayExtension::Shuffle(places, _seed);
    // The count is held between 0 and the number of places: 5 wanted with 3 places loads 3, and -1
    // loads none.
    const size_t loaded = std::min(places.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t index = 0; index < loaded; ++index)
        if (places[index]) places[index]->LoadTemplate(_islandResourceCollector);
}

}  // namespace Torvane::Island
