#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"

class BowArrowContainer;

// The use point of a dead body from which a player collects the arrows and bolts stuck in it;
// it runs on every peer, so a replayed collection empties the body there too.
class DeadPlayerInteractionObject : public InteractionObject {
public:
    engine::Ref<::BowArrowContainer> BowArrowContainer;

    void Interact(Player& instigator, bool forceAction) override;
    // Moves the arrows, type by type, into the user's inventory until one type does not fit (the
    // local user sees the not-enough-space toast); true when every type was taken.
    bool OnPickup(Player& user);

protected:
    void Awake() override;
};

// Whether any arrow type of the container has a count of at least 1.
bool HasLoot(const BowArrowContainer& container);
