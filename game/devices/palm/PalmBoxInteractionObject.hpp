#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/palm/PalmBox.hpp"

// A palm box's use point: dirt fills it, palm seeds plant a palm in a box with dirt and a full
// bucket waters a dry box with dirt; nothing else is offered.
class PalmBoxInteractionObject : public InteractionObject {
public:
    engine::Ref<PalmBox> palmBox;

    bool CanAddDirt(Player& player) const;
    bool CanAddSeeds(Player& player) const;
    bool CanAddWater(Player& player) const;
    bool CanInteract(float distanceHit, Player& player) const override;
    void Interact(Player& instigator, bool forceAction) override;

private:
    // The place gesture of dirt and seeds; `showDirt` for the dirt.
    void Place(Player& instigator, bool showDirt);
};
