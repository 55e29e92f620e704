#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/kamin/Kamin.hpp"

// The stove's use point: a plank in hand goes in as a log at the middle of the place gesture, on
// every peer, while fewer than the most logs are counted.
class KaminInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::Kamin> kamin;

    void Interact(Player& instigator, bool forceAction) override;
};
