#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/garden/GardenBoxController.hpp"

// A garden box's use point: dirt fills it, seeds go to the first empty cell, a full bucket waters
// a dry box with dirt and an empty hand (or any other item) harvests the first ripe cell.
class GardenBoxInteractionObject : public InteractionObject {
public:
    engine::Ref<GardenBoxController> gardenBoxController;

    void Interact(Player& instigator, bool forceAction) override;

private:
    void FillDirt(Player& instigator);
    void Sow(Player& instigator, GardenCellType type);
    void Water(Player& instigator);
    void Harvest(Player& instigator);
};
