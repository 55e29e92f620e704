#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"

struct ZipLineConnection;
namespace Torvane::Building {
class ZipLineBaseBuilding;
}

// A post's use object: the first post used starts a cable, the next one ends it there.
class ZipLineBuildingInteraction : public InteractionObject {
public:
    engine::Ref<Torvane::Building::ZipLineBaseBuilding> _building;

    // The connection joins the two posts, in either order; false when either is missing.
    static bool AlreadyConnected(const ZipLineConnection& connection,
                                 const Torvane::Building::ZipLineBaseBuilding* a,
                                 const Torvane::Building::ZipLineBaseBuilding* b);

    bool CanInteract(float distanceHit, Player& player) const override;
    // No cable joins this post and the start post yet.
    bool CanConnection(const Torvane::Building::ZipLineBaseBuilding* lastInteraction) const;
    void Interact(Player& instigator, bool forceAction) override;
    // [start post id, end post id] from another peer: the local player makes the same cable, which
    // ends its own connecting.
    void RPC_Interact(const engine::ObjectArray& data) override;
};
