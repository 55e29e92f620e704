#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/Json.hpp"
#include "engine/serial/Record.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"
#include "game/saveload/SavingBuildableItem.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/saveload/Vector3Record.hpp"

// An arena's PvP objects as the arena record keeps them.
struct BSIPvPItemSpawner : BaseSavingItem {
    Vector3Record Position;
    Torvane::ItemType ItemType = Torvane::ItemType::None;
    int32_t Quantity = 0;
    float Cooldown = 0.0f;  // seconds
};
DRIFTWOOD_FIELDS(BSIPvPItemSpawner, Position, ItemType, Quantity, Cooldown)

struct BSIPvPSpawnPoint : BaseSavingItem {
    Vector3Record Position;
    int32_t TeamId = 0;
};
DRIFTWOOD_FIELDS(BSIPvPSpawnPoint, Position, TeamId)

struct BSIPvPFlagBase : BaseSavingItem {
    Vector3Record Position;
    int32_t TeamId = 0;
    float Cooldown = 0.0f;  // seconds
};
DRIFTWOOD_FIELDS(BSIPvPFlagBase, Position, TeamId, Cooldown)

// An arena: a world document and the PvP objects placed on it. In JSON the three lists are members
// beside the document's own.
struct PvPSavingData : SavingData {
    std::vector<BSIPvPItemSpawner> BSIPvPItemSpawners;
    std::vector<BSIPvPSpawnPoint> BSIPvPSpawnPoints;
    std::vector<BSIPvPFlagBase> BSIPvPFlagBases;

    // Creative options with normal item wear, and the three lists from the PvP objects of the scene.
    void SavePvPData();
};

engine::Json DriftwoodToJson(const PvPSavingData& arena);
bool DriftwoodReadJson(const engine::Json& json, PvPSavingData& out, engine::JsonProblems& problems);
