#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/sanitary/RunningWaterBuilding.hpp"

// The sink's use point: runs the water when it is off.
class SinkInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::SinkBaseBuilding> sink;

    void Interact(Player& instigator, bool forceAction) override;
};

// The bath's use point: runs the water when it is off, with the pick sound for a local user.
class BathInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::BathBaseBuilding> bath;

    void Interact(Player& instigator, bool forceAction) override;
};

// The toilet's use point: a flush and its effect restarted on every use.
class ToiletInteractionObject : public InteractionObject {
public:
    engine::Ref<engine::SceneObject> _vfx;

    void Interact(Player& instigator, bool forceAction) override;
};
