#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serial/RecordFields.hpp"

// One saved inventory cell of a player record; an empty one is zeros and an empty text.
struct BSIPlayerSlots {
    int32_t propId = 0;
    int32_t propQuant = 0;
    int32_t propCond = 0;
    int32_t propStack = 0;
    std::string data;
};
DRIFTWOOD_FIELDS(BSIPlayerSlots, propId, propQuant, propCond, propStack, data)

namespace BSIPlayerSlotsExtensions {

// Cuts the list at the end or pads it with empty records to the length.
inline void Resize(std::vector<BSIPlayerSlots>& slots, int32_t length) {
    slots.resize(static_cast<size_t>(length < 0 ? 0 : length));
}

}  // namespace BSIPlayerSlotsExtensions
