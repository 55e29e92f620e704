#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.hpp"
#include "engine/serial/Record.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/saveload/BSIFireDovo.hpp"
#include "game/saveload/BSIPlayerSlots.hpp"
#include "game/saveload/BSIPlayerStats.hpp"
#include "game/saveload/BSITutorialData.hpp"
#include "game/saveload/BSIWeatherStats.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/saveload/NodeBuilding.hpp"
#include "game/saveload/generated/SavingDataLists.hpp"

// The world document of one save slot: a list of records per building kind and the world-wide
// states that are not pieces.
struct SavingData : SavingDataLists {
    std::optional<BSIWeatherStats> weatherStats;
    std::optional<BSITutorialData> tutorialData;
    std::optional<std::vector<BSIFireDovo>> dovoFires;
    // Kept so that old files read; the players' own records hold these now.
    std::optional<BSIPlayerStats> playerStats;
    std::optional<std::vector<BSIPlayerSlots>> savingPlayerSlots;
    std::optional<std::vector<BSIPlayerSlots>> additionPlayerSlots;
    int32_t floorLastId = 0;  // the id the next new piece takes
    std::optional<::GameConfig> gameConfig;
    float lastSpawningTransportTime = 0.0f;
    int32_t chestLastId = 0;  // counter of default storage names
    float timePlayed = 0.0f;  // seconds
    std::optional<std::string> pathPreview;
    int32_t lastCollectPearlDay = 0;
    int32_t summCollectPearlDay = 0;
    int32_t lastCollectShellPearlDay = 0;
    int32_t summCollectShellPearlDay = 0;

    // An empty world; the options, the preview path and the old player fields stay.
    void ResetSave();
    // Every piece record as a node, in building order; with `updateIDs` the ids, parent ids,
    // storage names and storage cells of a saved world are repaired on the way.
    std::vector<NodeBuilding> GetBuildingGraph(bool updateIDs);
    // Takes every live piece off the raft; the records stay.
    void DespawnAllBuildings();
    // Tells every live piece that the scene is left for a trip.
    void OnTravelScene();
    // How many of the offered pearls may be taken today.
    int32_t StripPearlByLimit(int32_t nowDay, int32_t countPearl, int32_t limitPerDay);
    // The first live start piece's spawn point, else the player's initial spawn position.
    engine::Vector3 GetPlayerSpawnPoint() const;

    // A list member as a pointer to its records, null while the list is null.
    template <typename T>
    static std::vector<T>* ListOf(std::optional<std::vector<T>>& list) {
        return list ? &*list : nullptr;
    }
    template <typename T>
    static const std::vector<T>* ListOf(const std::optional<std::vector<T>>& list) {
        return list ? &*list : nullptr;
    }
    template <typename T>
    static std::vector<T>* ListOf(std::vector<T>& list) {
        return &list;
    }
    template <typename T>
    static const std::vector<T>* ListOf(const std::vector<T>& list) {
        return &list;
    }
};
DRIFTWOOD_FIELDS(SavingData, weatherStats, tutorialData, dovoFires, playerStats, savingPlayerSlots,
                 additionPlayerSlots, SAVING_DATA_LIST_NAMES, floorLastId, gameConfig,
                 lastSpawningTransportTime, chestLastId, timePlayed, pathPreview, lastCollectPearlDay,
                 summCollectPearlDay, lastCollectShellPearlDay, summCollectShellPearlDay)

// Read and written as any record is, but member by member through a table (SavingDataToJson.cpp,
// SavingDataReadJson.cpp): expanding all of its members at once is too costly to compile.
template <>
engine::Json engine::record_detail::ToJsonValue<SavingData>(const SavingData& document);
template <>
bool engine::record_detail::ReadJsonValue<SavingData>(const engine::Json& json, SavingData& out,
                                                      const engine::record_detail::JsonPath& path,
                                                      engine::JsonProblems& problems);
