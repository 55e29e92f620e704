#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/flowers/FlowerPlace.hpp"

// A flower place's use point: a flower the place takes goes in from the hand; none comes out.
class FlowerInteraction : public InteractionObject {
public:
    engine::Ref<FlowerPlace> flowerPlace;

    bool CanAddFlower(Player& player) const;
    void AddFlower(Player& player);
    void Interact(Player& instigator, bool forceAction) override;
};
