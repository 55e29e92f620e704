#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/watermaker/WaterMaker.hpp"

// The water maker's use point: takes the full cup, lays planks, puts an empty cup in and pours
// sea water from a full bucket, by what the user holds.
class WaterMakerInteractionObject : public InteractionObject {
public:
    engine::Ref<WaterMaker> wmScript;
    engine::Ref<engine::Transform> bucketAnimTarget;  // the view turns to it while pouring

    void Interact(Player& instigator, bool forceAction) override;
    // The full cup into the user's inventory, hotbar included; a full inventory keeps it here.
    void TakeCupFull(Player& instigator);
    void PlaceCup(Player& instigator);
    // One plank from the inventory, or from the hand cell.
    void PlacePlanks(Player& instigator, bool fromInventory);
    void Animation_Bucket_WaterMaker(Player& instigator, bool lockInput);
};
