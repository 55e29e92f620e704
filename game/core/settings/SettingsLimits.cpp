/*
 * Brings stored numbers into range without touching the record. Counts and rates snap down to a
 * fixed ascending table, while each side of a resolution is checked on its own against the current
 * display mode.
 */
#include "game/core/settings/SettingsLimits.hpp"

#include <array>
#include <span>

namespace settings_limits {
namespace {

// The largest allowed value not above `value`, or the smallest allowed one.
int32_t LargestAllowedNotAbove(int32_t value, std::span<const int32_t> allowedAscending) {
    // Starting from the front covers values below the whole table. The table must be non-empty and
    // ascending, because the last match wins: for 75 the loop passes 30, then 60, and keeps 60.
    int32_t chosen = allowedAscending.front();
    for (const int32_t allowed : allowedAscending)
        if (allowed <= value) chosen = allowed;
    return chosen;
}

int32_t ClampSide(int32_t side, int32_t displaySide) {
    return side < 1 || side > displaySide ? displaySide : side;
}

}  // namespace

int32_t ClampAntiAliasing(int32_t antiAliasing) {
    static constexpr std::array<int32_t, 4> kAllowed{0, 2, 4, 8};
    return LargestAllowedNotAbove(antiAliasing, kAllowed);
}

int32_t ClampFrameRate(int32_t fpsLock) {
    static constexpr std::array<int32_t, 4> kAllowed{30, 60, 90, 120};
    return LargestAllowedNotAbove(fpsLock, kAllowed);
}

engine::Resolution ClampResolution(int32_t width, int32_t height) {
    const engine::Resolution display = engine::Screen::currentResolution();
    // With a 1920 x 1080 display, 1280 x 0 gives 1280 x 1080: only the side out of range is
    // replaced.
    return {ClampSide(width, display.width), ClampSide(height, display.height), display.refreshRate};
}

}  // namespace settings_limits
