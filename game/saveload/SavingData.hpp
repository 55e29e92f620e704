#pragma once

#include "engine/serial/RecordFields.hpp"

// The world document of the loaded slot; the building and device records join it later.
struct SavingData {
    float playedTime = 0.0f;  // seconds of play in this world

    // Returns every piece of the world to the pool; there are no pieces yet.
    void DespawnAllBuildings() {}
    // A fresh world document.
    void ResetSave() { *this = SavingData{}; }
};
DRIFTWOOD_FIELDS(SavingData, playedTime)
