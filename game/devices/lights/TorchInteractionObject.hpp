#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/lights/TorchBaseBuilding.hpp"

// The wall torch's use point: a cup of fat adds burn time; a torch with time left is lit or put
// out; without fat the local user gets the floor-torch tutorial.
class TorchInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::TorchBaseBuilding> torch;

    void Interact(Player& instigator, bool forceAction) override;

private:
    void AddFat(Player& instigator);
    void Toggle(Player& instigator);
};
