#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/RecordFields.hpp"
#include "game/items/WaterPickableType.hpp"

// One debris kind's spawn weight.
struct PickableTypeSpawn {
    WaterPickableType pickableType = WaterPickableType::None;
    int32_t spawnRate = 0;
};
DRIFTWOOD_FIELDS(PickableTypeSpawn, pickableType, spawnRate)

// Debris spawn weights up to a player level.
struct PropsSpawnRate {
    int32_t playerLevelMax = 0;
    std::vector<PickableTypeSpawn> spawnRate;

    // The weights of the first record, in order, whose level cap is at least the level; none
    // when no record is.
    static std::vector<PickableTypeSpawn> WeightsFor(int32_t playerLevel,
                                                     const std::vector<PropsSpawnRate>& records) {
        for (const PropsSpawnRate& record : records)
            if (record.playerLevelMax >= playerLevel) return record.spawnRate;
        return {};
    }
};
DRIFTWOOD_FIELDS(PropsSpawnRate, playerLevelMax, spawnRate)
