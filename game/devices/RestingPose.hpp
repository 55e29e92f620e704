#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

class Player;

// The body model of a player lying or sitting: held at the pose of the bed or seat with root
// motion applied, and given back to the player.
namespace RestingPose {

// False without a pose, a third-person animator view or a body model: then nothing is placed.
bool PlaceBody(Player& player, const engine::Ref<engine::Transform>& pose);
// Root-motion override back and the body at zero local position and rotation.
void ReleaseBody(Player& player);

}  // namespace RestingPose
