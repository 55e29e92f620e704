#pragma once

#include <cstdint>

namespace enemy_detail {

// The kinds of creature; spelled `EnemyManager::EnemyType` by the game.
enum class EnemyType : int32_t { None = 0, Shark = 1, Caban = 2, Deer = 3, DeerChristmas = 4 };

}  // namespace enemy_detail
