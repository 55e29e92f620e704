#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"

namespace Torvane::Building {
class KayakBaseBuilding;
}

// The kayak's use object. Its route choice comes with the island trips; until then it only tells
// whether the kayak may set out, which needs at least one anchor down.
class KayakInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::KayakBaseBuilding> kayak;

    bool CanTravel() const;
};
