#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"

// A use object through which a player operates a device.
class InteractionObject : public engine::Behaviour {
public:
    int32_t id = -1;

    // Numbers every interaction object 0, 1, 2 ... in scene-search order.
    static void UpdateIds();
};
