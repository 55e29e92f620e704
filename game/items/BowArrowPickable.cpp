/*
 * Leaves pickup permission and removal to the linked `BowArrow`; without one, pickup is refused.
 */
#include "game/items/BowArrowPickable.hpp"

#include "game/weapons/arrows/BowArrow.hpp"

bool BowArrowPickable::CanPickup() const {
    return BowArrow && BowArrow->canPickup;
}

void BowArrowPickable::AfterTake(bool /*allTaken*/) {
    if (BowArrow) BowArrow->DestroyArrow();
}
