#pragma once

#include <cstdint>

#include "engine/render/Screen.hpp"

// The values the engine accepts for settings read from the player's file. Each answers an allowed
// value unchanged.
namespace settings_limits {

// 0, 2, 4 or 8: the largest of them not above the count (0 below 2).
int32_t ClampAntiAliasing(int32_t antiAliasing);
// 30, 60, 90 or 120: the largest of them not above the rate (30 below 60).
int32_t ClampFrameRate(int32_t fpsLock);
// A size within the display's native mode; a side below 1 takes the display's side.
engine::Resolution ClampResolution(int32_t width, int32_t height);

}  // namespace settings_limits
