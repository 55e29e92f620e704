#pragma once

#include <string>

#include "game/devices/InteractionObject.hpp"

// A use point that plays one sound event at itself when used (the bell).
class SoundPlayInteractionObject : public InteractionObject {
public:
    std::string eventRef;  // the sound event's path

    void Interact(Player& instigator, bool forceAction) override;
};
