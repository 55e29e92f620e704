#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/watercollector/WaterCollector.hpp"

// The rain collector's use point: an empty cup in hand scoops one cup of water, turning into a
// full cup in place (no room test).
class WaterCollectorInteractionObject : public InteractionObject {
public:
    engine::Ref<WaterCollector> waterCollector;

    void Interact(Player& instigator, bool forceAction) override;
};
