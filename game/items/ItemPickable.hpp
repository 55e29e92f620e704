#pragma once

#include "game/items/BasePickable.hpp"

// A plain item in the world, taken without a claim and destroyed here once emptied.
class ItemPickable : public BasePickable {
public:
    void OnPickUp(Player& player) override;

protected:
    // Runs halfway through the take, after the pickup with its result.
    virtual void AfterTake(bool allTaken);
};
