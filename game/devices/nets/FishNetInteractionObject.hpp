#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/nets/FishNet.hpp"

// The fish net's use point: the local player takes the catch when it fits; a replay on another
// peer does nothing, since the take reaches the other peers as the net's own message.
class FishNetInteractionObject : public InteractionObject {
public:
    engine::Ref<FishNet> fishNet;

    void Interact(Player& instigator, bool forceAction) override;
};
