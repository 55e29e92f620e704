/*
 * Index and angle arithmetic for the start stage. Only StandSlots keeps state between calls, so
 * the order of its calls decides who stands where.
 */
#include "game/pvp/previews/StagePlan.hpp"

#include <algorithm>

namespace stage_plan {

std::optional<size_t> StandSlots::Next(bool teamMode, bool onTeam1, size_t points) {
    if (points == 0) return std::nullopt;
    size_t slot = 0;
    if (!teamMode) {
        slot = team1_++;
    } else if (onTeam1) {
        slot = team1_++ % points;
    } else {
        // With six points the half is 3, so successive calls give 3, 4, 5 and then 3 again. One
        // point makes the half 0, which must not reach the modulo.
        const size_t half = points / 2;
        slot = half == 0 ? 0 : half + team2_ % half;
        ++team2_;
    }
    if (slot >= points || slot >= kSlots) return std::nullopt;
    return slot;
}

size_t FlightStops(const std::array<bool, kSlots>& occupied, size_t cameraStops) {
    // Gaps count as stops: occupied slots 0 and 3 give 4, cut to 3 when the camera has only three
    // stops.
    size_t last = 0;
    for (size_t i = 0; i < kSlots; ++i)
        if (occupied[i]) last = i + 1;
    return std::min(last, cameraStops);
}

// From 170 to -170 the difference is -340, so the target becomes 190 and the turn is 20 degrees.
float ShorterYaw(float startYaw, float targetYaw) {
    while (targetYaw - startYaw > 180.0f) targetYaw -= 360.0f;
    while (targetYaw - startYaw < -180.0f) targetYaw += 360.0f;
    return targetYaw;
}

}  // namespace stage_plan
