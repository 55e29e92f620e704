#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Torvane::Building {
class BasePoolingBuilding;
}

// A use object through which a player operates a device.
class InteractionObject : public engine::Behaviour {
public:
    int32_t id = -1;
    engine::Ref<Torvane::Building::BasePoolingBuilding> baseBuilding;

    // Links the piece above the use object when not set and takes the piece's id.
    void Fill();

    // Numbers every interaction object 0, 1, 2 ... in scene-search order.
    static void UpdateIds();
};
