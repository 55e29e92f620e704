#pragma once

#include "game/devices/InteractionObject.hpp"

// The wall clock's use point: a local player aiming at it sees the time of day, without a press.
class ClockInteractionObject : public InteractionObject {
public:
    void Interact(Player& instigator, bool forceAction) override;
};
