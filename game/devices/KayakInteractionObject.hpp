#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"

namespace Torvane::Building {
class KayakBaseBuilding;
}

// The kayak's use object: on the raft it opens the route window once an anchor is down, on an
// island it takes the player back to the raft. Only the local player's use counts.
class KayakInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::KayakBaseBuilding> kayak;

    // At least one anchor of the raft is down.
    bool CanTravel() const;
    void Interact(Player& instigator, bool forceAction) override;

private:
    void Travel(Player& player);
};
