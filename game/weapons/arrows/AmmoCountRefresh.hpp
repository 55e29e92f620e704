#pragma once

#include <cstdint>

namespace Torvane::Weapons {

// Frames between two recounts of a ranged weapon's ammunition in the inventory.
inline constexpr int32_t kAmmoCountRefreshFrames = 20;

}  // namespace Torvane::Weapons
