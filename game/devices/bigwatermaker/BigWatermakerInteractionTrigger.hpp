#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/bigwatermaker/BigWatermaker.hpp"

// The big water maker's use point: takes a full bottle, lays coal, puts an empty bottle in and
// pours sea water from a full bucket, by what the user holds.
class BigWatermakerInteractionTrigger : public InteractionObject {
public:
    engine::Ref<BigWatermaker> _building;
    engine::Ref<engine::Transform> bucketAnimTarget;  // the view turns to it while pouring

    void Interact(Player& instigator, bool forceAction) override;
    // One full bottle into the user's inventory, hotbar included; a full inventory keeps it here.
    void TakeBottleWaterFull(Player& instigator);
    void PlaceBottle(Player& instigator);
    void PlaceCoil(Player& instigator);
    void Animation_Bucket(Player& instigator, bool lockInput);
};
