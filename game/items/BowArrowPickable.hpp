#pragma once

#include "engine/core/Object.hpp"
#include "game/items/ItemPickable.hpp"

class BowArrow;

// A stuck arrow: taken while its arrow allows, and gone with its arrow whatever was taken.
class BowArrowPickable : public ItemPickable {
public:
    engine::Ref<::BowArrow> BowArrow;

    bool CanPickup() const override;

protected:
    void AfterTake(bool allTaken) override;
};
