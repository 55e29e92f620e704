#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/christmas/ChristmasTreeBaseBuilding.hpp"

// The tree's use point: a player holding a Christmas toy hangs it on the tree while it takes more.
class ChristmasTreeInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::ChristmasTreeBaseBuilding> tree;

    void Interact(Player& instigator, bool forceAction) override;

private:
    void HangToy(Player& instigator);
};
