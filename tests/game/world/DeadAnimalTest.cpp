/*
 * Kills boars and builds bodies with stuck arrows, then loots them offline through their use
 * objects. The animal tests follow the loot from the body's slot model into the player's
 * inventory, or replace it by calling the loot message directly, and watch the emptied body sink.
 * The arrow tests use a plain body with an arrow container and need no animal. The inventory, the
 * loot cells and the last toast together show what each interaction did.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/world/LandAnimals.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"
#include "game/world/animals/DeadAnimalInteractionObject.hpp"
#include "game/world/animals/DeadPlayerInteractionObject.hpp"
#include "tests/game/world/AnimalWorldTest.hpp"

namespace animal_test {
namespace {

using Torvane::ItemType;
using Torvane::UI::Slots::SlotModel;

class DeadAnimalTest : public AnimalWorldTest {
protected:
    // The base constructor has already built the world when this runs, so the toast object is
    // created inside it.
    DeadAnimalTest()
        : toasts(engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>()) {}

    // A boar killed by the test, with its use point.
    DeadAnimalInteractionObject& DeadBoar(const engine::Vector3& position) {
        AICharacter& boar = Animal(content::kCabanTemplate, position);
        boar.Die();
        Step(3);
        return *boar.GetComponentInChildren<DeadAnimalInteractionObject>(true);
    }
    // Having the axe in the inventory is not enough for a cut: its cell must also be the active
    // slot, so both are set here.
    static void HoldAxe(Player& player) {
        SlotModel& cell = *player.Inventory->hotBar.front();
        cell.AddToModel(0, ItemType::Axe, 1);
        player.Inventory->activeSlot->SetActiveSlot(cell, 0);
    }
    // Every cell but `free` holds a full stack of stone.
    static void FillAllBut(Player& player, int free) {
        // The index advances on every cell, including the one left alone, so `free` counts from
        // zero in inventory order: 0 leaves the first cell as it was. The stacks are 20 of 20, so
        // no cell can take more stone either.
        int index = 0;
        for (const auto& cell : player.Inventory->AllInventoryCells())
            if (index++ != free)
                cell->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Stone), 0, 20, 20, "");
    }

    TopMessagingInfoController& toasts;
};

TEST_F(DeadAnimalTest, OnlyADeadAnimalWithinReachCanBeLootedEvenWithAnAxeInHand) {
    Player& player = PlayerAt({0.0f, 1.0f, -2.0f});
    HoldAxe(player);
    AICharacter& living = Animal(content::kCabanTemplate, {20.0f, 0.0f, 0.0f});
    // The flag is off and the boar is still refused below, so an inactive agent alone does not
    // make an animal lootable.
    living.isActiveAgent = false;
    auto& livingUse = *living.GetComponentInChildren<DeadAnimalInteractionObject>(true);
    DeadAnimalInteractionObject& deadUse = DeadBoar({0.0f, 0.0f, 0.0f});
    struct Case {
        const char* name;
        DeadAnimalInteractionObject& use;
        float distance;
        bool usable;
    };
    // The living boar is tried at 1.0, well within reach, so distance cannot be what refuses it.
    // For the dead one the limit is inclusive: 3.0 is accepted and 3.1 is not.
    for (const Case& c :
         {Case{"living", livingUse, 1.0f, false}, Case{"dead at the reach", deadUse, 3.0f, true},
          Case{"dead beyond the reach", deadUse, 3.1f, false}})
        EXPECT_EQ(c.use.CanInteract(c.distance, player), c.usable) << c.name;
}

TEST_F(DeadAnimalTest, CuttingWithAnAxeTakesTheLootAndTheEmptyBodySinksAway) {
    Player& player = PlayerAt({0.0f, 1.0f, -2.0f});
    DeadAnimalInteractionObject& use = DeadBoar({0.0f, 0.0f, 0.0f});
    AICharacter& boar = *use.Character;
    // The first try is made with empty hands and must leave the loot on the body for the second
    // try, with the axe, to take.
    use.Interact(player, true);
    EXPECT_EQ(player.Inventory->GetCountAtInventory(ItemType::CabanSkin), 0) << "no axe, no cut";
    HoldAxe(player);
    use.Interact(player, true);
    for (const ItemType item : {ItemType::CabanHead, ItemType::CabanSkin, ItemType::RawCabanMeat})
        EXPECT_EQ(player.Inventory->GetCountAtInventory(item), 1) << engine::EnumName(item);
    EXPECT_TRUE(boar.lootModel->IsQuantityItemZero());
    const float startY = boar.transform().position().y;
    // Sinking takes time: after 5 seconds the body is lower but still active, and after 5 + 5.5 =
    // 10.5 seconds it has been switched off.
    StepSeconds(5.0f);
    EXPECT_LT(boar.transform().position().y, startY);
    EXPECT_TRUE(boar.gameObject().activeSelf());
    StepSeconds(5.5f);
    EXPECT_FALSE(boar.gameObject().activeSelf()) << "gone once it has sunk";
}

TEST_F(DeadAnimalTest, ALootMessageReplacesTheCellsAndOneOfUnequalArraysIsDropped) {
    DeadAnimalInteractionObject& use = DeadBoar({0.0f, 0.0f, 0.0f});
    SlotModel& loot = *use.Character->lootModel;
    const std::vector<int32_t> before = loot.quantity;
    // The fourth array holds the quantities. It has one entry against two in the others, so the
    // whole message is refused and no cell changes.
    use.RPC_Interact(engine::ObjectArray{std::vector<int32_t>{67, 74}, std::vector<int32_t>{0, 0},
                                         std::vector<int32_t>{1, 1}, std::vector<int32_t>{1},
                                         std::vector<std::string>{"", ""}});
    EXPECT_EQ(loot.quantity, before);
    EXPECT_TRUE(world_->log().Contains("unequal length", engine::LogLevel::Warning));
    use.RPC_Interact(engine::ObjectArray{std::vector<int32_t>{67}, std::vector<int32_t>{0}});
    EXPECT_EQ(loot.quantity, before) << "fewer than five entries";
    // A well-formed message replaces the loot instead of adding to it: afterwards the model has a
    // single cell, with id 67 and quantity 1. Something is left to take, so the body stays.
    use.RPC_Interact(engine::ObjectArray{std::vector<int32_t>{67}, std::vector<int32_t>{0},
                                         std::vector<int32_t>{1}, std::vector<int32_t>{1},
                                         std::vector<std::string>{""}});
    EXPECT_EQ(loot.propID, std::vector<int32_t>{67});
    EXPECT_EQ(loot.quantity, std::vector<int32_t>{1});
    EXPECT_TRUE(use.Character->gameObject().activeSelf());
    // Here just the quantity differs, 0 instead of 1. That empties the body, which then sinks as
    // it does after a local cut.
    use.RPC_Interact(engine::ObjectArray{std::vector<int32_t>{67}, std::vector<int32_t>{0},
                                         std::vector<int32_t>{1}, std::vector<int32_t>{0},
                                         std::vector<std::string>{""}});
    StepSeconds(10.5f);
    EXPECT_FALSE(use.Character->gameObject().activeSelf()) << "emptied by another peer";
}

TEST_F(DeadAnimalTest, StuckArrowsGoTypeByTypeUntilOneDoesNotFitAndTheRestStays) {
    Player& player = PlayerAt({0.0f, 1.0f, -2.0f});
    engine::SceneObject& body = engine::SceneObject::Create("DeadBody");
    auto& arrows = body.AddComponent<BowArrowContainer>();
    // The container is a std::map, so its entries are ordered by the enum's value and not by the
    // order written here.
    arrows.bowArrowData = {{ItemType::BowArrow_Level1, 3}, {ItemType::CrossbowBolt, 2}};
    // The use object is a child of the body and is given no pointer to the container, so it has to
    // find the arrows through its parent.
    auto& use = engine::SceneObject::Create("ArrowsUse", &body.transform())
                    .AddComponent<DeadPlayerInteractionObject>();
    // With one cell free, the 3 arrows take it and the 2 bolts find no room. The arrows' entry is
    // erased from the map, while the bolts keep theirs with the full count.
    FillAllBut(player, 0);
    use.Interact(player, true);
    EXPECT_EQ(player.Inventory->GetCountAtInventory(ItemType::BowArrow_Level1), 3);
    EXPECT_EQ(player.Inventory->GetCountAtInventory(ItemType::CrossbowBolt), 0);
    EXPECT_EQ(arrows.bowArrowData, (std::map<ItemType, int32_t>{{ItemType::CrossbowBolt, 2}}));
    EXPECT_EQ(toasts.lastMessage(), "Messaging/NotEnoughSpace");
    EXPECT_TRUE(HasLoot(arrows));
}

TEST_F(DeadAnimalTest, ABodyWithoutArrowsGrantsNothing) {
    Player& player = PlayerAt({0.0f, 1.0f, -2.0f});
    engine::SceneObject& body = engine::SceneObject::Create("DeadBody");
    auto& arrows = body.AddComponent<BowArrowContainer>();
    // The entry exists but its count is 0, so HasLoot has to look at the counts and not just at
    // whether the map is empty.
    arrows.bowArrowData = {{ItemType::BowArrow_Level1, 0}};
    auto& use = engine::SceneObject::Create("ArrowsUse", &body.transform())
                    .AddComponent<DeadPlayerInteractionObject>();
    EXPECT_FALSE(HasLoot(arrows));
    // The experience is noted before the interaction because looting nothing must not earn any.
    const float exp = player.Stats->currentExp;
    use.Interact(player, true);
    EXPECT_EQ(player.Inventory->GetCountAtInventory(ItemType::BowArrow_Level1), 0);
    EXPECT_EQ(player.Stats->currentExp, exp);
}

}  // namespace
}  // namespace animal_test
