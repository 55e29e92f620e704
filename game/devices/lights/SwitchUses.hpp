#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/lights/SwitchPieces.hpp"

// The use point of a light switched by hand (kerosene lamp, candle); not while its user eats.
template <class Piece>
class SwitchLightTrigger : public InteractionObject {
public:
    engine::Ref<Piece> piece;

    void Interact(Player& instigator, bool forceAction) override;
};

class KeroseneLampInteractionTrigger
    : public SwitchLightTrigger<Torvane::Building::KeroseneLampBaseBuilding> {};
class CandleInteractionTrigger : public SwitchLightTrigger<Torvane::Building::CandleBaseBuilding> {};

// The pumpkin torch's use point: lights it or puts it out.
class PumpkinTorchFloorInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::PumpkinTorchFloorBaseBuilding> torch;

    void Interact(Player& instigator, bool forceAction) override;
};

// The garland's use point: the next light pattern.
class ChristmasGarlandInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::ChristmasGarlandBaseBuilding> garland;

    void Interact(Player& instigator, bool forceAction) override;
};

// The ceiling fan's use point: starts or stops the rotor.
class CeilingFanInteraction : public InteractionObject {
public:
    engine::Ref<Torvane::Building::CeilingFanBaseBuilding> fan;

    void Interact(Player& instigator, bool forceAction) override;
};
