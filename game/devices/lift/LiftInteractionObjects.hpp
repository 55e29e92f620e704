#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/devices/lift/LiftBaseCommand.hpp"
#include "game/devices/lift/LiftButtonBaseBuilding.hpp"

// A command point on the platform: to the bottom, stop at the next floor, or to the top.
class LiftInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::LiftBaseBuilding> lift;
    Torvane::Building::LiftBaseCommand command = Torvane::Building::LiftBaseCommand::None;

    void Interact(Player& instigator, bool forceAction) override;
};

// A call button's use point.
class LiftButtonInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::LiftButtonBaseBuilding> liftButton;

    void Interact(Player& instigator, bool forceAction) override;
};
