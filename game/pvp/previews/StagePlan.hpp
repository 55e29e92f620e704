#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// Where the start stage puts each player and where its camera stops.
namespace stage_plan {

// The stage's room-player slots.
inline constexpr size_t kSlots = 6;

// Hands out stand points in actor order: in team modes team 1 on the first half and every other
// team on the second, in free-for-all modes one after another. A stage of one point puts both teams
// on it; none, or no point left, gives no slot.
class StandSlots {
public:
    std::optional<size_t> Next(bool teamMode, bool onTeam1, size_t points);

private:
    size_t team1_ = 0;
    size_t team2_ = 0;
};

// The stops the camera flies: through the last occupied slot, at most six and no more than the
// camera stops there are.
size_t FlightStops(const std::array<bool, kSlots>& occupied, size_t cameraStops);

// The target yaw moved by whole turns to within 180 degrees of the start.
float ShorterYaw(float startYaw, float targetYaw);

}  // namespace stage_plan
