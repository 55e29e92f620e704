#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"

class Player;

// Something in the world that can be picked up; every peer numbers the pickables alike.
class BasePickable : public engine::Behaviour {
public:
    int32_t internalId = -1;

    // Numbers every live pickable 0, 1, 2 ... in scene-search order.
    static void UpdateIds();
    // The internal ids of the live pickables, in list order.
    static std::vector<int32_t> AllInternalIds();

    virtual bool CanPickup() const { return true; }
    // The player takes it; each kind runs its own pickup.
    virtual void OnPickUp(Player& /*player*/) {}
};
