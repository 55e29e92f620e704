#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/fireplace/FirePlace.hpp"

// The fire place's use point: lays a plank, puts raw food on, scoops fat with an empty cup or
// takes the cooked food, by what the user holds.
class FireplaceInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::FirePlace> firePlace;

    void Interact(Player& instigator, bool forceAction) override;

private:
    void LayPlank(Player& instigator);
    void PutFood(Player& instigator, Torvane::ItemType food);
    void ScoopFat(Player& instigator);
    void TakeFood(Player& instigator);
};
