/*
 * Keeps the world document and drives its live pieces. GetBuildingGraph flattens the lists per
 * building kind into nodes that point into those lists, and the despawn and travel calls walk that
 * result. With updateIDs it also changes the records and both counters, so callers that only want
 * to look pass false. The remaining functions work on the world-wide fields, such as the daily
 * pearl count.
 */
#include "game/saveload/SavingData.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/building/StartBaseBuilding.hpp"
#include "game/player/Player.hpp"

namespace {

template <typename T>
size_t CountOf(const std::vector<T>* list) {
    return list ? list->size() : 0;
}

// A storage record without a name gets the default name with the next number of the pass.
void NameStorage(SBIBaseChest& storage, int32_t& number) {
    // A named storage uses up no number: unnamed, named, unnamed gives the unnamed ones 0 and 1.
    if (storage.humanName && !storage.humanName->empty()) return;
    storage.humanName = engine::FormatText(engine::Localization::Current().GetText("DefaultChestName"),
                                           std::to_string(number));
    ++number;
}

// A storage record without cells gets the kind's number of empty cells.
void FillStorageCells(SBIBaseChest& storage, int32_t cells) {
    if (storage.data && !storage.data->empty()) return;
    storage.data = std::vector<std::string>(static_cast<size_t>(cells));
}

}  // namespace

void SavingData::ResetSave() {
    floorLastId = 0;
    chestLastId = 0;
    weatherStats = BSIWeatherStats{};
    tutorialData = BSITutorialData{};
    // The fire list becomes present but empty, not null.
    dovoFires = std::vector<BSIFireDovo>{};
    ResetLists();
    lastSpawningTransportTime = 0.0f;
    timePlayed = 0.0f;
    lastCollectPearlDay = 0;
    summCollectPearlDay = 0;
    lastCollectShellPearlDay = 0;
    summCollectShellPearlDay = 0;
}

std::vector<NodeBuilding> SavingData::GetBuildingGraph(bool updateIDs) {
    std::vector<NodeBuilding> nodes;
    if (updateIDs) chestLastId = static_cast<int32_t>(CountOf(ListOf(chests)) + bigChests.size());
    int32_t storageNumber = 0;
    ForEachGraphList([&](auto* list, GraphRule rule, int32_t cells) {
        if (!list) return;
        for (auto& record : *list) {
            if (updateIDs) {
                // Root kinds hang on nothing, whatever parent id the file held.
                if (rule == GraphRule::Root) record.pid = -1;
                // Only storage records have a name and cells, so this branch must be dropped at
                // compile time for the other record types; the rule itself is known only at run
                // time.
                if constexpr (std::is_base_of_v<SBIBaseChest, std::decay_t<decltype(record)>>) {
                    if (rule == GraphRule::Storage) {
                        NameStorage(record, storageNumber);
                        FillStorageCells(record, cells);
                    }
                }
                if (rule == GraphRule::Renumber || rule == GraphRule::Storage) {
                    // Only id 0 is replaced, yet the counter advances for each record of these two
                    // rules: from floorLastId 5, ids 0, 3, 0 become 5, 3, 7 and the counter ends
                    // at 8.
                    if (record.id == 0) record.id = floorLastId;
                    ++floorLastId;
                }
            }
            // The node holds the record's address, so adding to or erasing from a list makes its
            // nodes unusable.
            nodes.push_back(record.GetNodeBuilding());
        }
    });
    return nodes;
}

void SavingData::DespawnAllBuildings() {
    engine::ObjectPool* pool = engine::ObjectPool::Instance();
    for (const NodeBuilding& node : GetBuildingGraph(false)) {
        Torvane::Building::BasePoolingBuilding* piece = node.data->baseBuilding.get();
        if (!piece) continue;
        // The piece is told before its object goes back to the pool; without a pool it is still
        // told.
        piece->OnDeactivated();
        if (pool && node.data->Transform) pool->Despawn(*node.data->Transform);
    }
}

void SavingData::OnTravelScene() {
    for (const NodeBuilding& node : GetBuildingGraph(false))
        if (auto* piece = node.data->baseBuilding.get()) piece->OnTravelIsland();
}

int32_t SavingData::StripPearlByLimit(int32_t nowDay, int32_t countPearl, int32_t limitPerDay) {
    int32_t result = 0;
    // On the same day only the rest of the limit is granted: limit 10 with 7 taken and 5 offered
    // gives 3. Any other day number starts the sum again, so 5 offered gives 5.
    if (nowDay == lastCollectPearlDay) {
        result = std::min(countPearl, limitPerDay - summCollectPearlDay);
        summCollectPearlDay += result;
    } else {
        result = std::min(countPearl, limitPerDay);
        summCollectPearlDay = result;
    }
    lastCollectPearlDay = nowDay;
    return result;
}

engine::Vector3 SavingData::GetPlayerSpawnPoint() const {
    for (const SBIStart& start : starts) {
        const auto* piece =
            dynamic_cast<const Torvane::Building::StartBaseBuilding*>(start.baseBuilding.get());
        if (!piece) continue;
        // A start piece without a spawn object is passed over, so a later one can still supply the
        // point.
        if (const engine::Ref<engine::SceneObject> spawn = piece->SpawnPosition())
            return spawn->transform().position();
    }
    return Player::INIT_SPAWN_POSITION;
}
