/*
 * Caps the requested count by the number of places and rounds up, so a maximum of 2.5 loads three.
 */
#include "game/world/generation/PlaceGenerators.hpp"

#include <algorithm>
#include <cmath>

namespace Torvane::Island {

void PlacesBelowMaxGenerator::Generate() {
    const float limit = std::min(GetMaxCount(_islandSize), static_cast<float>(spawners.size()));
    LoadShuffled(static_cast<int32_t>(std::ceil(limit)));
}

}  // namespace Torvane::Island
