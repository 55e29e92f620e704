#pragma once

#include <cstdint>

// The kind of arrow or bolt a bow or crossbow shoots.
enum class ProjectileType : int32_t { None = 0, Normal = 1, Poison = 2 };
