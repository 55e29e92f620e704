#pragma once

#include "engine/core/Object.hpp"
#include "game/building/pieces/AnchorFloorBaseBuilding.hpp"
#include "game/building/pieces/EdgePieces.hpp"
#include "game/devices/InteractionObject.hpp"

// The floor anchor's use point: drops a ready anchor, raises a lowered one, and re-arms a raised
// one with the anchor item in hand.
class AnchorFloorInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::AnchorFloorBaseBuilding> anchorFloor;

    void Interact(Player& instigator, bool forceAction) override;
    void InteractOut() override;
};

// The metal anchor's use point: drops and raises it on each use, with no item.
class AnchorMetalInteractionObject : public InteractionObject {
public:
    engine::Ref<Torvane::Building::AnchorMetalBaseBuilding> _anchor;

    void Interact(Player& instigator, bool forceAction) override;
};
