#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/oven/Baker.hpp"

// The baking oven's use point: planks and dough go in; with anything else in hand the first baked
// item is taken.
class BakerInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::Baker> _baker;

    void Interact(Player& instigator, bool forceAction) override;

private:
    void Feed(Player& instigator, Torvane::ItemType held, bool forceAction);
    void Take(Player& instigator, bool forceAction);
};
