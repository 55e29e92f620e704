#pragma once

#include "engine/math/Vector.hpp"

class IslandData;

namespace content {

// The Christmas generator on the island's root: houses with socks, the tree's resources, the keys
// with their particles and the presents, gathered around `centre`.
void AddChristmasGenerator(IslandData& island, const engine::Vector3& centre);

}  // namespace content
