#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/mill/MillBaseBuilding.hpp"

// The mill's use point: wheat starts an idle mill grinding; a ready meal goes to the user. Every
// peer empties its mill on the take; the meal goes into the local user's inventory only.
class MillInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::MillBaseBuilding> mill;

    void Interact(Player& instigator, bool forceAction) override;

private:
    void TakeMeal(Player& instigator, bool forceAction);
};
