#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"

// A zip line's ride object, as far as the player leaves it; attaching and the ride come with the
// zip line.
class ZipLineInteractionTrigger : public InteractionObject {
public:
    // The player riding the line now, none when free.
    engine::Ref<Player> ridingPlayer;

    // The ride ends for that player; the line is free again.
    void DetachPlayer(Player& player);
};
