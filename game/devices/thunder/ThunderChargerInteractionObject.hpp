#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/thunder/ThunderChargerBaseBuilding.hpp"

// The lightning charger's use point: takes a full charger's battery, puts a discharged battery
// into an empty one, and tells anybody else that a discharged battery is needed.
class ThunderChargerInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::ThunderChargerBaseBuilding> _thunderChargerBaseBuilding;

    void Interact(Player& instigator, bool forceAction) override;
    void InteractOut() override;

private:
    void AddBattery(Player& instigator);
    void ClaimBattery(Player& instigator);
};
