#pragma once

#include <array>

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/aquarium/Aquarium.hpp"

// The aquarium's use point: a raw fish the tank takes goes in, any press on a tank with fish
// takes a random one out, and a full bucket adds a level of water to a tank without fish.
class AquriumInteractionObject : public InteractionObject {
public:
    static constexpr std::array fishCanAdded{
        Torvane::ItemType::RawFish,          Torvane::ItemType::RawFishSmall_2,
        Torvane::ItemType::RawFishSmall_3,   Torvane::ItemType::RawFishBig_1,
        Torvane::ItemType::RawBeautifulFish, Torvane::ItemType::RawPoisonFish};

    engine::Ref<Torvane::Building::Aquarium> aquarium;

    void Interact(Player& instigator, bool forceAction) override;

private:
    void PutFish(Player& instigator, Torvane::ItemType fish);
    void TakeFish(Player& instigator);
    void PourWater(Player& instigator);
};
