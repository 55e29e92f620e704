#pragma once

#include <vector>

#include "engine/serial/RecordFields.hpp"
#include "game/saveload/SBIBaseChest.hpp"

// The world document of the loaded slot; the building and device records join it later.
struct SavingData {
    float playedTime = 0.0f;  // seconds of play in this world
    // The contents of the chest-like pieces, by kind.
    std::vector<SBIBaseChest> chests;
    std::vector<SBIBaseChest> bigChests;
    std::vector<SBIBaseChest> commodes;
    std::vector<SBIBaseChest> nightstands;
    std::vector<SBIBaseChest> refrigerators;

    // Returns every piece of the world to the pool; there are no pieces yet.
    void DespawnAllBuildings() {}
    // A fresh world document.
    void ResetSave() { *this = SavingData{}; }
};
DRIFTWOOD_FIELDS(SavingData, playedTime, chests, bigChests, commodes, nightstands, refrigerators)
