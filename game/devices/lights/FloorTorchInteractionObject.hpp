#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/lights/FloorTourchBaseBuilding.hpp"

// The floor torch's use point: a torch with fat is lit or put out; a cup of fat fills an empty
// one; without fat the local user gets the floor-torch tutorial.
class FloorTorchInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::FloorTourchBaseBuilding> FloorTorch;

    void Interact(Player& instigator, bool forceAction) override;

private:
    void Toggle(Player& instigator);
    void FillFat(Player& instigator);
};
