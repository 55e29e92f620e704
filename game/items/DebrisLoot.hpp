#pragma once

#include <cstdint>

#include "engine/math/Random.hpp"
#include "game/items/SlotModel.hpp"
#include "game/items/WaterPickableType.hpp"

// What the local player's state adds to a debris roll; each peer rolls with its own.
struct DebrisRollContext {
    int32_t playerLevel = 1;
    bool tutorialRuns = false;
    bool mayFindSignalPistol = true;  // holds no signal pistol, or plays in a room
};

// The debris seed: the view id when it is 1 or more, else a random 32-bit value.
uint32_t DebrisSeed(int32_t viewId);
// Sizes and fills the contents of a piece of debris of that kind from a generator made from the
// seed; kinds without a table get no cells. One seed and context give the same contents on
// every peer.
void RollDebrisContents(WaterPickableType kind, uint32_t seed, const DebrisRollContext& context,
                        Torvane::UI::Slots::SlotModel& contents);
