/*
 * Runs the hand food views through begin, activate and end, and checks the pose number held by the
 * arms animator. For the local player a view remembers the held item, puts the arms in its eating
 * pose and restores the item at the end. For another player only the pose changes.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "game/items/ItemType.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/food/BaseFoodHandItem.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using Torvane::ItemType;

using FoodHandViewsTest = PlayerTestWorld;

TEST_F(FoodHandViewsTest, EachViewEatsInItsPoseAndGivesTheLocalArmsTheirHeldPoseBack) {
    const auto views = player_.GetComponentsInChildren<BaseFoodHandItem>(true);
    ASSERT_EQ(views.size(), 12u) << "one view per kind of hand food";
    ArmsAnimator& arms = *player_.armsAnimator;
    const int32_t held = static_cast<int32_t>(ItemType::HammerDurable);
    for (BaseFoodHandItem* view : views) {
        SCOPED_TRACE(view->gameObject().name());
        // Set again for each view, so every one starts from the same held item and not from what
        // the last one left.
        arms.SetAnimItemType(held);
        view->OnBeginEatAnimation();
        EXPECT_TRUE(view->initialized);
        EXPECT_EQ(view->lastSelectedItem, held);
        EXPECT_TRUE(arms.EatAnimNow);
        EXPECT_NE(arms.AnimItemType(), held) << "the arms take the view's eating pose";
        view->OnActivate();
        EXPECT_TRUE(view->gameObject().activeSelf());
        view->OnEndEatAnimation();
        EXPECT_FALSE(view->gameObject().activeSelf());
        EXPECT_EQ(arms.AnimItemType(), held);
        // Cleared by hand, so the next view has to set it itself to pass.
        arms.EatAnimNow = false;
    }
}

TEST_F(FoodHandViewsTest, AnotherPlayersViewLeavesTheHeldPoseAlone) {
    Player& other = MakeOtherPlayer();
    ArmsAnimator& arms = *other.armsAnimator;
    const int32_t held = static_cast<int32_t>(ItemType::HammerDurable);
    arms.SetAnimItemType(held);
    BaseFoodHandItem& view = *other.bread;
    view.OnBeginEatAnimation();
    // Nothing is remembered for a replica, so ending the animation has no held item to restore and
    // the bread pose stays.
    EXPECT_EQ(view.lastSelectedItem, 0);
    EXPECT_FALSE(arms.EatAnimNow) << "only the local player marks its eating";
    EXPECT_EQ(arms.AnimItemType(), static_cast<int32_t>(ItemType::Bread))
        << "but the pose shows on every peer";
    view.OnEndEatAnimation();
    EXPECT_EQ(arms.AnimItemType(), static_cast<int32_t>(ItemType::Bread));
}

}  // namespace
}  // namespace player_test
