/*
 * Uses quest objects the way a player does and checks what they take and when they are finished. A
 * restorable object fills its rows from the held stack or from a received message of counts and
 * item types, and its blocking colliders go off once the rows are full. Tests build one with
 * Restorable, put a stack in the player's hand with Hold, interact, and compare the rows with what
 * Count still finds. A lever that reacts to one press only closes the set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/world/quests/QuestAnimatedItemInteractionObject.hpp"
#include "game/world/quests/QuestResourceInteractionObject.hpp"
#include "tests/game/world/IslandsRoom.hpp"

namespace islands_test {
namespace {

// One game alone with its local player, and restorable objects made as a scene would: their
// inputs set before they wake.
class QuestObjectTest : public testing::Test {
protected:
    QuestObjectTest() { peer.Enter(); }

    // Each pair becomes one input row, in the order given, and a type may appear in more than one
    // row. The tests rely on that order when they index resourcesRestores.
    QuestResourceInteractionObject& Restorable(std::vector<std::pair<ItemType, int32_t>> inputs) {
        peer.app();
        engine::SceneObject& object = engine::SceneObject::Create("Broken");
        object.SetActive(false);
        auto& restorable = object.AddComponent<QuestResourceInteractionObject>();
        for (const auto& [itemType, count] : inputs) {
            auto item = std::make_shared<Torvane::UI::Database::BaseItem>();
            item->itemType = itemType;
            restorable.InputItems.push_back({item, count});
        }
        // The wall is a separate object that stays active; the restorable object only refers to
        // its collider and switches that off on completion.
        auto& wall = engine::SceneObject::Create("Wall").AddComponent<engine::BoxCollider>();
        restorable.blockColliders.emplace_back(wall);
        object.SetActive(true);
        return restorable;
    }
    // Writes to the same position of the active slot on each call, so a test holds one stack at a
    // time.
    void Hold(ItemType item, int32_t quantity) {
        peer.player().Inventory->activeSlot->slotModel->SetSlotModelAt(0, static_cast<int32_t>(item), 0, 20,
                                                                       quantity, "");
    }
    int32_t Count(ItemType item) { return peer.player().Inventory->GetCountAtInventory(item); }

    Peer peer{nullptr, "alone", true};
};

TEST_F(QuestObjectTest, ARestorableObjectTakesWhatItStillNeedsFromTheHeldStack) {
    struct Case {
        int32_t held;
        int32_t brought;
        int32_t left;
        bool complete;
    };
    // The object needs 10 planks. Holding 3, it takes all 3, leaves 0 and the wall stays. Holding
    // 12, it takes only the missing 10, leaves 2 and the wall opens. Each case builds a new
    // object, so the 3 planks of the first do not count towards the second.
    for (const Case& c : {Case{3, 3, 0, false}, Case{12, 10, 2, true}}) {
        SCOPED_TRACE(testing::Message() << "holding " << c.held);
        QuestResourceInteractionObject& restorable = Restorable({{ItemType::Planks, 10}});
        Hold(ItemType::Planks, c.held);
        restorable.Interact(peer.player(), true);
        ASSERT_EQ(restorable.resourcesRestores.size(), 1u);
        EXPECT_EQ(restorable.resourcesRestores[0].count, c.brought);
        EXPECT_EQ(restorable.resourcesRestores[0].totalCount, 10);
        EXPECT_EQ(Count(ItemType::Planks), c.left);
        EXPECT_EQ(restorable.isCompleteTask, c.complete);
        EXPECT_EQ(restorable.blockColliders[0]->enabled(), !c.complete);
    }
}

TEST_F(QuestObjectTest, ACompleteObjectOrAnUnneededItemTakesNothing) {
    QuestResourceInteractionObject& restorable = Restorable({{ItemType::Planks, 2}});
    Hold(ItemType::Rope, 5);
    restorable.Interact(peer.player(), true);
    EXPECT_EQ(Count(ItemType::Rope), 5);
    EXPECT_EQ(restorable.resourcesRestores[0].count, 0);
    // The first use takes the 2 planks needed and leaves 3 of 5; a second taking would leave 1.
    Hold(ItemType::Planks, 5);
    restorable.Interact(peer.player(), true);
    restorable.Interact(peer.player(), true);
    EXPECT_EQ(Count(ItemType::Planks), 3) << "the second use finds the task complete";
}

TEST_F(QuestObjectTest, ReceivedRowsOfOneTypeTakeTheLaterCountAndUnevenArraysAreDropped) {
    QuestResourceInteractionObject& restorable =
        Restorable({{ItemType::Planks, 4}, {ItemType::Rope, 2}, {ItemType::Planks, 6}});
    const int32_t planks = static_cast<int32_t>(ItemType::Planks);
    const int32_t rope = static_cast<int32_t>(ItemType::Rope);
    // Counts and types pair up by index: 4 planks, 2 rope, then 5 planks. The later planks entry
    // wins for both planks rows, so rows 0 and 2 read 5. Row 2 needs 6, which keeps the task open
    // although row 0 needs only 4.
    restorable.RPC_Interact({std::vector<int32_t>{4, 2, 5}, std::vector<int32_t>{planks, rope, planks}});
    EXPECT_EQ(restorable.resourcesRestores[0].count, 5);
    EXPECT_EQ(restorable.resourcesRestores[1].count, 2);
    EXPECT_EQ(restorable.resourcesRestores[2].count, 5);
    EXPECT_FALSE(restorable.isCompleteTask);

    // Two counts against one type. Had the first pair been applied before the lengths were
    // compared, row 0 would read 6.
    restorable.RPC_Interact({std::vector<int32_t>{6, 2}, std::vector<int32_t>{planks}});
    EXPECT_TRUE(peer.log().Contains("not two arrays of one length", engine::LogLevel::Warning));
    EXPECT_EQ(restorable.resourcesRestores[0].count, 5) << "an uneven message changes nothing";

    // Now every row has enough: 6 for the 4 needed, 2 for 2 and 6 for 6. Completion by message
    // opens the wall just as completion by a player's use does.
    restorable.RPC_Interact({std::vector<int32_t>{6, 2, 6}, std::vector<int32_t>{planks, rope, planks}});
    EXPECT_TRUE(restorable.isCompleteTask);
    EXPECT_FALSE(restorable.blockColliders[0]->enabled());
}

TEST_F(QuestObjectTest, AnAnimatedItemWorksOnce) {
    peer.app();
    engine::SceneObject& lever = engine::SceneObject::Create("Lever");
    auto& item = lever.AddComponent<QuestAnimatedItemInteractionObject>();
    item.animator = engine::Ref<engine::Animator>(lever.AddComponent<engine::Animator>());
    Interactions& actions = *peer.player().Interactions;
    item.Interact(peer.player(), false);
    EXPECT_FALSE(item.wasActivated) << "aimed at, not pressed";
    EXPECT_FALSE(actions.doActionFrame);

    item.Interact(peer.player(), true);
    EXPECT_TRUE(actions.doActionFrame);
    // The action flag is up right after the press, while wasActivated is checked only after ten
    // frames, as it may be set some frames later.
    for (int frame = 0; frame < 10; ++frame) peer.app().Step();
    EXPECT_TRUE(item.wasActivated);

    // Cleared by hand, so that a raised flag afterwards could come only from the second press.
    actions.doActionFrame = false;
    item.Interact(peer.player(), true);
    EXPECT_FALSE(actions.doActionFrame) << "a later press is not taken";
}

}  // namespace
}  // namespace islands_test
