#pragma once

#include "game/devices/InteractionObject.hpp"

// A seat's use object, as far as getting up frees it.
class SittingInteractionObject : public InteractionObject {
public:
    bool IsCurrentlyInUse = false;
};
