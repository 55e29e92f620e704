#pragma once

#include <vector>

#include "game/world/rewards/TreasureChestContent.hpp"

class Chest;

namespace Torvane::LostRafts {

// Shell pearls put with each chest's item, whole numbers drawn from [min, max).
inline constexpr int32_t kChestPearlsMin = 5;
inline constexpr int32_t kChestPearlsMax = 25;
inline constexpr int32_t kBigChestPearlsMax = 50;

// Fills a lost raft's chests, given in the raft's order, big chests among them. One index runs
// from chest to chest: every chest gets a tier-one item at the index (which then advances) and its
// shell pearls at the next cell; then, from 0 again, every big chest gets a tier-one and a tier-two
// item and its shell pearls. The tables are shuffled in place by the unseeded generator; the
// entries and counts come from the engine's generator.
void FillLostDovoChests(const std::vector<Chest*>& chests, Torvane::Island::TreasureChestContent& content);

}  // namespace Torvane::LostRafts
