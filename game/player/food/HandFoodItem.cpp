/*
 * Adds the eating pose chosen by `eatAnimType` to the common begin step.
 */
#include "game/player/food/HandFoodItem.hpp"

#include "game/items/ItemType.hpp"
#include "game/player/ArmsAnimator.hpp"

void HandFoodItem::OnBeginEatAnimation() {
    // Goes first, because it saves the held pose that EatAnim then replaces.
    BaseFoodHandItem::OnBeginEatAnimation();
    if (ArmsAnimator* arms = Arms()) arms->EatAnim(static_cast<Torvane::ItemType>(eatAnimType));
}
