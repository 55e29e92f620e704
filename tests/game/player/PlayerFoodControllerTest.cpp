/*
 * Tests eating, drinking and healing from an inventory cell. TryEatThis checks the item's status
 * and starts the arms' animation where the food has one; the animation's end event then settles
 * the cell, with one item fewer, an empty container or an empty slot. The bars change through the
 * food balance, which the fixture fills with a small table of its own. Tests do not wait for the
 * animation but call FinishAnimation after a successful TryEatThis, and while an eating is under
 * way the status of further items is None.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/text/Localization.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/player/buffs/PoisonBuff.hpp"
#include "game/player/food/PlayerFoodController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/CharacterStatsUI.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using Torvane::ItemType;
using Torvane::Database::DatabaseItem;
using Status = PlayerFoodController::EatStatus;

// The local player with the item database, the toasts and a food balance of its own.
class PlayerFoodControllerTest : public PlayerTestWorld {
protected:
    PlayerFoodControllerTest()
        : database_(engine::SceneObject::Create("Database").AddComponent<DatabaseItem>()),
          toasts_(engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>()),
          food_(*player_.GetComponent<PlayerFoodController>()),
          stats_(*player_.Stats),
          poison_(*player_.GetComponent<PoisonBuff>()) {
        // The first number of a row goes to water and the second to food, as fractions of a bar:
        // the fish adds 0.2 food.
        balance_.foodSaturabilities = {{"fish", ItemType::CookedFish, {0.0f, 0.2f, 0.0f}},
                                       {"bottle", ItemType::WaterBottle, {0.2f, 0.0f, 0.0f}},
                                       {"cup", ItemType::CupFull, {0.2f, 0.0f, 0.0f}},
                                       {"pumpkin", ItemType::Pumpkin, {0.0f, 0.1f, 0.0f}},
                                       {"poison", ItemType::CookedPoisonFish, {0.0f, 0.1f, 0.0f}}};
        food_.FoodBalance = engine::Ref<FoodBalance>(balance_);
        ui_.CharacterStatsUI = engine::SceneObject::Create("Bars").AddComponent<CharacterStatsUI>();
        // A single slot is enough, and its index 0 is the one that Fill writes.
        cell_.Init(1);
        app().Step(1);
    }

    void Fill(ItemType item, int32_t quantity, int32_t condition = 100) {
        cell_.SetSlotModelAt(0, static_cast<int32_t>(item), condition, 10, quantity, std::string());
    }
    // The arms' animation reaching its end event with the pose it plays.
    void FinishAnimation() {
        player_.armsAnimator->EatEnd(static_cast<Torvane::ItemType>(player_.armsAnimator->AnimItemType()));
    }

    DatabaseItem& database_;
    TopMessagingInfoController& toasts_;
    PlayerFoodController& food_;
    CharacterStats& stats_;
    PoisonBuff& poison_;
    FoodBalance balance_;
    Torvane::UI::Slots::SlotModel& cell_ =
        engine::SceneObject::Create("Cell").AddComponent<Torvane::UI::Slots::SlotModel>();
};

TEST_F(PlayerFoodControllerTest, TheEatStatusFollowsTheItemListsAndTheBars) {
    struct Case {
        ItemType item;
        float food, water, health;
        bool eating;
        Status status;
    };
    // A bar at 1.0 does not refuse yet, but one at 1.1 does. Coconut_Open serves both bars, so
    // with food at 1.1 and water at 0.5 it can still be eaten. In the last row an eating under way
    // gives None even with empty bars.
    for (const Case& c : {Case{ItemType::CookedFish, 1.0f, 1.0f, 1.0f, false, Status::YesICanEat},
                          Case{ItemType::CupFull, 1.0f, 1.0f, 1.0f, false, Status::YesICanEat},
                          Case{ItemType::Bandage, 1.0f, 1.0f, 1.0f, false, Status::YesICanHeal},
                          Case{ItemType::Bandage, 1.0f, 1.0f, 1.2f, false, Status::ICantHeal},
                          Case{ItemType::CookedFish, 1.1f, 0.0f, 1.0f, false, Status::ICantEat},
                          Case{ItemType::WaterBottle, 0.0f, 1.1f, 1.0f, false, Status::ICantDrink},
                          Case{ItemType::Coconut_Open, 1.1f, 0.5f, 1.0f, false, Status::YesICanEat},
                          Case{ItemType::Planks, 0.0f, 0.0f, 0.0f, false, Status::None},
                          Case{ItemType::CookedFish, 0.0f, 0.0f, 1.0f, true, Status::None}}) {
        stats_.currentFood = c.food;
        stats_.currentWater = c.water;
        stats_.currentHealth = c.health;
        player_.armsAnimator->EatAnimNow = c.eating;
        EXPECT_EQ(food_.GetEatStatus(static_cast<int32_t>(c.item)), c.status) << engine::EnumName(c.item);
    }
}

TEST_F(PlayerFoodControllerTest, ARiseIsBoundedAnimatedRewardedAndToldInRoundedPoints) {
    struct Case {
        ItemType item;
        bool seated;
        float before, change;
        float after;
        int points;
    };
    // 0.95 + 0.2 stops at 1.0, a gain of 0.05 or 5 points. The seated bottle gains half as much
    // again: 0.5 + 0.2 * 1.5 = 0.8, or 30 points. Halves are rounded to even, so 2.5 points become
    // 2 and 3.5 become 4.
    for (const Case& c : {Case{ItemType::CookedFish, false, 0.95f, 0.2f, 1.0f, 5},
                          Case{ItemType::WaterBottle, true, 0.5f, 0.2f, 0.8f, 30},
                          Case{ItemType::CookedFish, false, 0.0f, 0.025f, 0.025f, 2},
                          Case{ItemType::CookedFish, false, 0.0f, 0.035f, 0.035f, 4}}) {
        const bool water = c.item == ItemType::WaterBottle;
        // The table is replaced by one row, with the change in the water column for the bottle and
        // in the food column for the fish.
        balance_.foodSaturabilities = {
            {"item", c.item, {water ? c.change : 0.0f, water ? 0.0f : c.change, 0.0f}}};
        stats_.currentFood = stats_.currentWater = c.before;
        // Experience restarts at 0 so that it equals the points of this row alone.
        stats_.currentExp = 0.0f;
        balance_.ChangedValueStats(c.item, c.seated, stats_, ui_.CharacterStatsUI.get(), 1);
        EXPECT_NEAR(water ? stats_.currentWater : stats_.currentFood, c.after, 1e-5f) << c.change;
        EXPECT_FALSE(toasts_.lastMessage().empty());
        EXPECT_EQ(stats_.currentExp, static_cast<float>(c.points)) << "one experience per point restored";
    }
    EXPECT_TRUE(ui_.CharacterStatsUI->isWaterAnimNow) << "the bar moves to the new value";
}

TEST_F(PlayerFoodControllerTest, AFallIsStoredWithoutExperienceOrMessage) {
    balance_.foodSaturabilities = {{"bad", ItemType::CookedPoisonFish, {0.0f, -0.5f, 0.0f}}};
    stats_.currentFood = 0.3f;
    // 0.3 - 0.5 stops at 0, and the call has to work without a stats UI.
    balance_.ChangedValueStats(ItemType::CookedPoisonFish, false, stats_, nullptr, 1);
    EXPECT_EQ(stats_.currentFood, 0.0f);
    EXPECT_EQ(stats_.currentExp, 0.0f);
    EXPECT_TRUE(toasts_.lastMessage().empty());
}

TEST_F(PlayerFoodControllerTest, AWaterBottleLeavesAnEmptyBottleAndOneBottleFewer) {
    // Two drinks of 0.2 bring water to 0.6, well below the level at which drinking is refused.
    stats_.currentWater = 0.2f;
    Fill(ItemType::WaterBottle, 2);
    for (int drink = 1; drink <= 2; ++drink) {
        ASSERT_TRUE(food_.TryEatThis(cell_));
        EXPECT_TRUE(player_.armsAnimator->EatAnimNow);
        // The eating must end before the second round, since the status is None while EatAnimNow
        // is set.
        FinishAnimation();
        EXPECT_EQ(player_.Inventory->GetCountAtInventory(ItemType::EmptyBottle), drink);
    }
    EXPECT_TRUE(cell_.IsEmpty()) << "the last bottle empties the cell";
    EXPECT_EQ(food_.lastEatType, ItemType::None);
}

TEST_F(PlayerFoodControllerTest, AFullCupBecomesAnEmptyCupAtTheFrameEndOrBreaks) {
    const int32_t wear = database_.GetDamageForItem(ItemType::CupFull);
    // The second round starts with a condition equal to the wear, so the wear has to be above 0.
    // From 100 the cup keeps 100 - wear, while wear - wear = 0 breaks it.
    ASSERT_GT(wear, 0);
    for (const int32_t condition : {100, wear}) {
        stats_.currentWater = 0.2f;
        Fill(ItemType::CupFull, 1, condition);
        ASSERT_TRUE(food_.TryEatThis(cell_));
        FinishAnimation();
        EXPECT_TRUE(cell_.IsItemType(ItemType::CupFull)) << "not before the end of the frame";
        app().Step(1);
        if (condition == 100) {
            EXPECT_TRUE(cell_.IsItemType(ItemType::Cup));
            EXPECT_EQ(cell_.propCond[0], 100 - wear);
        } else {
            EXPECT_TRUE(cell_.IsEmpty()) << "worn below 1";
        }
    }
}

TEST_F(PlayerFoodControllerTest, APumpkinIsConsumedAtOnceWithoutAnimation) {
    stats_.currentFood = 0.5f;
    Fill(ItemType::Pumpkin, 3);
    ASSERT_TRUE(food_.TryEatThis(cell_));
    // Count and food change within TryEatThis itself, so no FinishAnimation follows.
    EXPECT_FALSE(player_.armsAnimator->EatAnimNow);
    EXPECT_EQ(cell_.GetCount(), 2);
    EXPECT_NEAR(stats_.currentFood, 0.6f, 1e-5f);
}

TEST_F(PlayerFoodControllerTest, TheViewEatenFromIsLockedAgainstDraggingUntilTheEatingCompletes) {
    auto& view = engine::SceneObject::Create("CellView").AddComponent<Torvane::UI::Slots::BaseSlotUI>();
    view.slotModel = cell_;
    stats_.currentFood = 0.5f;
    Fill(ItemType::CookedFish, 2);
    ASSERT_TRUE(food_.TryEatThis(view));
    // The item is taken from the cell only when the eating completes, so the stack has to stay
    // where it is until then.
    EXPECT_TRUE(view.lockedDrag);
    EXPECT_EQ(food_.lastEatingSlotView.get(), &view);
    FinishAnimation();
    EXPECT_FALSE(view.lockedDrag);
    EXPECT_FALSE(food_.lastEatingSlotView);
    EXPECT_EQ(cell_.GetCount(), 1);

    auto& empty = engine::SceneObject::Create("NoCell").AddComponent<Torvane::UI::Slots::BaseSlotUI>();
    EXPECT_FALSE(food_.TryEatThis(empty)) << "a view without a cell eats nothing";
}

TEST_F(PlayerFoodControllerTest, PoisonFishPoisonsAndABandageCures) {
    stats_.currentFood = 0.5f;
    Fill(ItemType::CookedPoisonFish, 1);
    ASSERT_TRUE(food_.TryEatThis(cell_));
    // The poison acts as soon as the eating starts, whereas the fish leaves the cell at the
    // animation's end.
    EXPECT_TRUE(poison_.active);
    EXPECT_TRUE(stats_.poisoned);
    // Ends the eating, as the bandage would otherwise be refused.
    FinishAnimation();
    EXPECT_TRUE(cell_.IsEmpty());

    Fill(ItemType::Bandage, 1);
    ASSERT_TRUE(food_.TryEatThis(cell_));
    // The cure works at once as well, before the bandage's animation has ended.
    EXPECT_FALSE(poison_.active);
    EXPECT_FALSE(stats_.poisoned);
}

TEST_F(PlayerFoodControllerTest, PausingWhileEatingEndsTheEatingThroughTheArms) {
    struct Case {
        ItemType item;
        bool claimedAtOnce;
    };
    // A pause settles the two foods differently: CookedFish leaves the cell with the pause itself,
    // 2 to 1, while CookedPoisonFish stays at 2 until its end event.
    for (const Case& c : {Case{ItemType::CookedFish, true}, Case{ItemType::CookedPoisonFish, false}}) {
        stats_.currentFood = 0.5f;
        // Starting from two items lets the count show that one is taken and not both.
        Fill(c.item, 2);
        ASSERT_TRUE(food_.TryEatThis(cell_));
        Torvane::GameManager::GamePauseChanged().Raise(true);
        EXPECT_FALSE(player_.armsAnimator->EatAnimNow) << engine::EnumName(c.item);
        EXPECT_EQ(cell_.GetCount(), c.claimedAtOnce ? 1 : 2) << engine::EnumName(c.item);
        if (!c.claimedAtOnce) {
            FinishAnimation();
            EXPECT_EQ(cell_.GetCount(), 1) << "the animation's own end claims it";
        }
    }
}

TEST_F(PlayerFoodControllerTest, ARefusedItemShowsWhyAndKeepsTheCell) {
    stats_.currentWater = 1.1f;
    Fill(ItemType::WaterBottle, 1);
    EXPECT_FALSE(food_.TryEatThis(cell_));
    // The expected text goes through the localization too, so the check does not depend on the
    // wording in the current language.
    EXPECT_EQ(toasts_.lastMessage(), engine::Localization::Current().GetText("EatStatus/ICantDrinkNow"));
    EXPECT_EQ(cell_.GetCount(), 1);
}

}  // namespace
}  // namespace player_test
