#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/furnace/FurnaceBig.hpp"

// The big furnace's use point: cooked food is taken first; then logs and raw food go in, and an
// empty cup scoops waiting fat.
class FurnaceBigInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::FurnaceBig> furnaceBig;

    void Interact(Player& instigator, bool forceAction) override;

private:
    // Whether the cooked food decided the use.
    bool OfferCooked(Player& instigator, bool forceAction);
    void ScoopFatOverCooked(Player& instigator);
    void PutIn(Player& instigator, Torvane::ItemType held);
    void ScoopFat(Player& instigator);
};
