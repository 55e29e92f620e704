#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/waterbarrel/WaterBarrelBaseBuilding.hpp"

// The water barrel's use point: puts an empty cup on the barrel, takes the filled cup, or pours a
// full cup in, by what the user holds.
class WaterBarrelInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::WaterBarrelBaseBuilding> WaterBarrel;

    void Interact(Player& instigator, bool forceAction) override;

private:
    void PlaceCup(Player& instigator);
    void TakeCup(Player& instigator);
    void PourCup(Player& instigator);
};
