#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/smelter/SmelterBaseBuilding.hpp"

// The smelter's fuel door: a portion of its fuel goes in while none is loaded.
class SmelterFuelInteraction : public InteractionObject {
public:
    engine::Ref<Torvane::Building::SmelterBaseBuilding> _smelter;
    Torvane::ItemType _fuelType = Torvane::ItemType::None;

    void Interact(Player& instigator, bool forceAction) override;
};

// The smelter's input opening: a batch of a recipe's input goes in while the smelter is empty,
// chosen by what the user holds over the whole inventory; a batch costs the recipe's count, the
// hand cell's shortfall taken from the other cells.
class SmelterInputInteraction : public InteractionObject {
public:
    engine::Ref<Torvane::Building::SmelterBaseBuilding> _smelter;

    void Interact(Player& instigator, bool forceAction) override;
};

// The smelter's output: the waiting plate is taken, one unit with experience.
class SmelterOutputInteraction : public InteractionObject {
public:
    engine::Ref<Torvane::Building::SmelterBaseBuilding> _smelter;

    void Interact(Player& instigator, bool forceAction) override;

private:
    void Take(Player& instigator);
};

// The smelter's recipe sign: a local player aiming at it sees the recipes on the HUD, without a press.
class SmelterShowHintInteraction : public InteractionObject {
public:
    void Interact(Player& instigator, bool forceAction) override;
};
