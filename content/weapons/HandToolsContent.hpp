#pragma once

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

class Player;

namespace content {

inline constexpr const char* kCompasMarkerTemplate = "CompasMarker";

// The fishing rods with their floats, catch tables, cast marker and catch circle, the flashlight,
// the extinguisher and the compass in the arms; online (the root carries a network view) the rods
// and floats get their own views and the root's stream carries the light and the spray.
void AddHandTools(Player& player, engine::Transform& arms);

}  // namespace content
