/*
 * Plays a Christmas tree through spawning, toys, pickups, building messages and save records in a
 * room with a host and a guest. SetUp gives each peer its own event, shell pearl balance and tree,
 * and the tests compare the two trees with each other and with the host's record. The host runs
 * the timers, and stepping frames carries the results between the peers. Engine calls act on the
 * current app, so tests switch with app() before they work on a peer, and again after stepping,
 * which leaves another app current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/christmas/ChristmasTree.hpp"
#include "game/devices/christmas/ChristmasTreeBaseBuilding.hpp"
#include "game/devices/christmas/ChristmasTreeInteractionObject.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/items/ChristmasTreePickable.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/items/SlotModelSimple.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::ChristmasTreeBaseBuilding;
using Torvane::UI::Slots::SlotModel_t;

// Paid once per present: the pickup test expects the guest's balance to stay at 25 after a second
// take from the same present.
constexpr int32_t kShellPearls = 25;

// A tree on the host and the guest's copy, with the Christmas event on and a known gift: one stone
// and one plank for 25 shell pearls.
class ChristmasTreeTest : public DevicesRoomTest {
protected:
    // Builds the host's objects first, so index 0 of each vector is the host's and index 1 the
    // guest's. Tree() and the tests rely on that order.
    void SetUp() override {
        DevicesRoomTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the failure has to
        // be checked here before the peers are used.
        if (HasFatalFailure()) return;
        for (Peer* peer : {host_.get(), guest_.get()}) {
            peer->app();
            christmas_.emplace_back(
                engine::SceneObject::Create("Christmas").AddComponent<ChristmasManager>());
            christmas_.back()->model().active = true;
            money_.emplace_back(engine::SceneObject::Create("Money").AddComponent<MoneyManager>());
            auto& tree =
                static_cast<ChristmasTreeBaseBuilding&>(peer->Built(BuildItemId::ChristmasTree, {0, 0, 2}));
            ASSERT_TRUE(tree.ChristmasTree);
            // Every place gets the same gift, so the expected items do not depend on which place
            // spawns.
            for (const PresentChristmasData& place : tree.ChristmasTree->presents)
                place.obj->GetComponent<ChristmasTreePickable>()->gift = Gift();
            trees_.emplace_back(tree);
        }
        // Each peer built its own tree; the tests treat the two as one building across the room,
        // which needs equal ids.
        ASSERT_EQ(trees_[0]->id, trees_[1]->id);
    }

    // Stone goes in before Planks, and the order matters: the spawn test reads Stone from cell 0,
    // and a guest with one free cell takes Stone and leaves Planks.
    static ChristmasTreeGift Gift() {
        ChristmasTreeGift gift;
        for (ItemType item : {ItemType::Stone, ItemType::Planks}) {
            auto definition = std::make_shared<Torvane::UI::Database::BaseItem>();
            definition->itemType = item;
            Torvane::Island::ItemRandomReward reward;
            reward.item = definition;
            gift.spawnedItems.push_back(reward);
        }
        gift.countShellPearl = kShellPearls;
        return gift;
    }

    // Compares addresses, so a peer other than the host maps to index 1, the guest's tree.
    ChristmasTree& Tree(Peer& peer) { return *trees_[&peer == host_.get() ? 0 : 1]->ChristmasTree; }
    // The host's place timers run out in the next frame.
    void RunOutTimers() {
        host_->app();
        // All timers are set 0.01 s short of the limit, and one frame of 0.1 s carries them over
        // it. The toys still decide which places spawn: a bare tree fills place 0, three toys fill
        // places 0 to 3.
        for (PresentChristmasData& place : Tree(*host_).presents)
            place.innerTimer = ChristmasTree::TIMER_PRESENT_SPAWN - 0.01f;
        StepBoth(1);
    }
    // One flag per place in place order, so comparing the whole vector also catches a present in a
    // place that should be empty.
    static std::vector<bool> Spawned(const ChristmasTree& tree) {
        std::vector<bool> spawned;
        for (const PresentChristmasData& place : tree.presents) spawned.push_back(place.spawned);
        return spawned;
    }
    // Every inventory cell of the peer's player is full but `free` of them.
    static void FillInventoryBut(Peer& peer, size_t free) {
        peer.app();
        // Walks the inventory cells before the hot bar and clears the first `free` of them.
        // Earlier content is lost, so a second call with 1 empties the cell that the last pickup
        // filled.
        for (auto* cells : {&peer.player().Inventory->onlyInventoryCells, &peer.player().Inventory->hotBar})
            for (auto& cell : *cells) {
                if (free > 0) {
                    cell->ResetSlotAt(0);
                    --free;
                    continue;
                }
                // Rope is not part of the gift and its stack limit is 1, so a filled cell has no
                // room for a stone or a plank.
                cell->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Rope), 100, 1, 1, "");
            }
    }
    // The guest's player takes from the present in place 0.
    void GuestPicksUp() {
        guest_->app();
        Tree(*guest_).presents[0].obj->GetComponent<ChristmasTreePickable>()->OnPickUp(guest_->player());
        // Ten frames, in which the guest's message reaches the host.
        StepSeconds(1.0f);
    }
    // Counts in the pickable's own cells rather than in genItems, so the object in the scene is
    // checked apart from the place's data.
    static int32_t CountIn(const ChristmasTree& tree, int index, ItemType item) {
        int32_t count = 0;
        for (const SlotModel_t& cell :
             tree.presents[index].obj->GetComponent<ChristmasTreePickable>()->slotModel->GetSlotModels())
            if (cell.itemType() == item) count += cell.quantity;
        return count;
    }
    // The record added last, which is this tree's only until another tree is built on the host.
    const SBIChristmasTree& HostRecord() { return host_->saves().SavingData.christmasTrees.back(); }

    std::vector<engine::Ref<ChristmasManager>> christmas_;
    std::vector<engine::Ref<MoneyManager>> money_;
    std::vector<engine::Ref<ChristmasTreeBaseBuilding>> trees_;
};

TEST_F(ChristmasTreeTest, ABareTreeGivesOnePresentPer1200SecondsOnTheMasterOnlyDuringTheEvent) {
    host_->app();
    EXPECT_EQ(HostRecord().toyCapacity, 0);
    ASSERT_TRUE(HostRecord().presents);
    EXPECT_EQ(HostRecord().presents->size(), Tree(*host_).presents.size()) << "one empty record per place";
    // 100 frames of 0.1 s; the timer is a sum of frame steps, hence the tolerance in the check.
    StepSeconds(10.0f);
    EXPECT_NEAR(Tree(*host_).presents[0].innerTimer, 10.0f, 0.01f);
    EXPECT_FLOAT_EQ(Tree(*host_).presents[1].innerTimer, 0.0f) << "a bare tree uses place 0 only";
    guest_->app();
    EXPECT_FLOAT_EQ(Tree(*guest_).presents[0].innerTimer, 0.0f) << "the guest runs no timers";

    RunOutTimers();
    // The guest runs no timer, so its present can only come from the host; these frames let the
    // spawn arrive.
    StepBoth(3);
    for (Peer* peer : {host_.get(), guest_.get()}) {
        peer->app();
        const PresentChristmasData& place = Tree(*peer).presents[0];
        EXPECT_TRUE(place.spawned);
        EXPECT_TRUE(place.obj->activeSelf());
        ASSERT_TRUE(place.genItems);
        ASSERT_EQ(place.genItems->size(), 2u);
        EXPECT_EQ((*place.genItems)[0].itemType(), ItemType::Stone);
        EXPECT_EQ((*place.genItems)[0].quantity, 1);
    }
    host_->app();
    std::vector<bool> onlyFirst(Tree(*host_).presents.size(), false);
    onlyFirst[0] = true;
    EXPECT_EQ(Spawned(Tree(*host_)), onlyFirst);
    ASSERT_TRUE(HostRecord().presents);
    EXPECT_TRUE((*HostRecord().presents)[0]->spawned) << "the record follows the spawn";
    const float lying = Tree(*host_).presents[0].innerTimer;
    const float recorded = (*HostRecord().presents)[1]->innerTimer;
    // The live timer moves to 7 while the record keeps its older value. A save pass that copied
    // the tree would put 7 into the record.
    Tree(*host_).presents[1].innerTimer = 7.0f;
    host_->saves().UpdateSaveModel();
    EXPECT_FLOAT_EQ((*HostRecord().presents)[1]->innerTimer, recorded)
        << "the save pass does not rewrite the tree";
    StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(Tree(*host_).presents[0].innerTimer, lying) << "a lying present stops the timer";

    host_->app();
    // The place must be emptied first: a lying present holds the timer still, so the check below
    // would say nothing about the event.
    Tree(*host_).ClaimPresent(0, false);
    christmas_[0]->model().active = false;
    StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(Tree(*host_).presents[0].innerTimer, 0.0f) << "outside the event nothing counts";
    host_->app();
    Torvane::GameManager::Instance()->ChangeState(Torvane::GameState::MainMenu);
    // With the event on again, only the MainMenu state can keep the timer at zero.
    christmas_[0]->model().active = true;
    StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(Tree(*host_).presents[0].innerTimer, 0.0f) << "nor outside play";
}

TEST_F(ChristmasTreeTest, EveryToyHungOpensOneMorePlaceAndAFullTreeRefusesTheToy) {
    host_->app();
    auto* use = trees_[0]->GetComponentInChildren<ChristmasTreeInteractionObject>(true);
    ASSERT_TRUE(use);
    for (int toy = 0; toy < 3; ++toy) {
        // The use runs on the host and is sent on to the guest, so both trees gain one toy per
        // round.
        UseHolding(*host_, *use, ItemType::ChristmasTreeToy, true);
        StepSeconds(1.0f);
    }
    for (Peer* peer : {host_.get(), guest_.get()}) {
        peer->app();
        EXPECT_EQ(Tree(*peer).toyCapacity, 3) << "the use is replayed on every peer";
        // Toys show from index 0 upwards: three toys make 0 to 2 active and leave 3 hidden.
        EXPECT_TRUE(Tree(*peer).toys[2]->activeSelf());
        EXPECT_FALSE(Tree(*peer).toys[3]->activeSelf());
    }
    host_->app();
    EXPECT_EQ(host_->Held(), ItemType::None) << "the toy left the hand";
    EXPECT_EQ(HostRecord().toyCapacity, 3);
    RunOutTimers();
    // Three toys plus the bare tree's one place open four places. The last two stay empty although
    // their timers were set close to the limit too.
    EXPECT_EQ(Spawned(Tree(*host_)), (std::vector<bool>{true, true, true, true, false, false}));

    host_->app();
    // The rest is filled through AddToy directly, which needs no toy in the hand, until CanAddToy
    // refuses.
    const size_t toys = Tree(*host_).toys.size();
    while (Tree(*host_).CanAddToy()) Tree(*host_).AddToy();
    EXPECT_EQ(Tree(*host_).toyCapacity, static_cast<int32_t>(toys));
    UseHolding(*host_, *use, ItemType::ChristmasTreeToy, false);
    StepSeconds(1.0f);
    EXPECT_EQ(host_->Held(), ItemType::ChristmasTreeToy) << "a full tree leaves the toy in hand";
    EXPECT_EQ(Tree(*host_).toyCapacity, static_cast<int32_t>(toys));
}

// One free cell splits the pickup in two: the first take brings Stone and the 25 shell pearls, the
// second brings Planks and empties the place.
TEST_F(ChristmasTreeTest, AGuestsPartialPickupReachesTheHostAndTakingTheRestPaysNothingMore) {
    RunOutTimers();
    StepBoth(3);
    FillInventoryBut(*guest_, 1);
    GuestPicksUp();
    guest_->app();
    EXPECT_EQ(money_[1]->GetMoneyShell(), kShellPearls);
    EXPECT_EQ(guest_->player().Inventory->GetCountAtInventory(ItemType::Stone), 1);
    host_->app();
    const PresentChristmasData& hostPlace = Tree(*host_).presents[0];
    EXPECT_TRUE(hostPlace.spawned);
    ASSERT_TRUE(HostRecord().presents);
    const auto& recorded = (*HostRecord().presents)[0]->genItems;
    ASSERT_TRUE(recorded);
    // Summed per item, so the check holds whether the stone's cell was removed or left empty.
    int32_t stones = 0, planks = 0;
    for (const SlotModel_t& cell : *recorded) {
        if (cell.itemType() == ItemType::Stone) stones += cell.quantity;
        if (cell.itemType() == ItemType::Planks) planks += cell.quantity;
    }
    EXPECT_EQ(stones, 0) << "the host's record holds the reduced present";
    EXPECT_EQ(planks, 1);
    EXPECT_EQ(CountIn(Tree(*host_), 0, ItemType::Planks), 1) << "and so does its present";

    // Clears the cell the stone went into, which makes room for the planks.
    FillInventoryBut(*guest_, 1);
    GuestPicksUp();
    guest_->app();
    EXPECT_EQ(money_[1]->GetMoneyShell(), kShellPearls) << "the rest pays no more shell pearls";
    EXPECT_EQ(guest_->player().Inventory->GetCountAtInventory(ItemType::Planks), 1);
    EXPECT_FALSE(Tree(*guest_).presents[0].spawned);
    host_->app();
    EXPECT_FALSE(Tree(*host_).presents[0].spawned) << "kind 1 empties the host's place";
    EXPECT_FALSE(Tree(*host_).presents[0].obj->activeSelf());
    EXPECT_FALSE((*HostRecord().presents)[0]->spawned);
}

// A message starts with its kind and its place: kind 0 spawns, 1 empties the place, and 2 carries
// the remaining cells as JSON. Each case breaks one of these rules, and the host must log a
// warning and keep every place empty.
TEST_F(ChristmasTreeTest, PresentMessagesOfTheWrongSenderPlaceOrShapeAreDropped) {
    struct Case {
        const char* name;
        engine::ObjectArray data;
    };
    // Well-formed cells with one stone, so in the case of the negative place only the place is
    // wrong.
    const std::string cells =
        SlotModelSimple::ToJson({SlotModel_t{static_cast<int32_t>(ItemType::Stone), 0, 1, 1, ""}});
    for (const Case& c :
         {Case{"a spawn from a guest", {0, 0}}, Case{"a place outside the tree", {1, 99}},
          Case{"a negative place", {2, -1, cells}}, Case{"a text for the kind", {std::string("0"), 0}},
          Case{"cells that do not read", {2, 0, std::string("{not json")}},
          Case{"cells that are no text", {2, 0, 5}}, Case{"an unknown kind", {7, 0}}}) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the warning found below belongs to this message and not to the
        // one before.
        host_->log().ClearCapture();
        guest_->app();
        guest_->player().AdditionalRPCs->UpdateBuilding(*trees_[1], c.data);
        StepSeconds(0.5f);
        host_->app();
        EXPECT_EQ(Spawned(Tree(*host_)), std::vector<bool>(Tree(*host_).presents.size(), false));
        EXPECT_TRUE(host_->log().Contains("present message", engine::LogLevel::Warning));
    }
    guest_->app();
    // A well-formed message of kind 2 from the same guest gets through, which shows that guests
    // are not refused altogether.
    guest_->player().AdditionalRPCs->UpdateBuilding(*trees_[1], {2, 0, cells});
    StepSeconds(0.5f);
    host_->app();
    ASSERT_TRUE(Tree(*host_).presents[0].genItems);
    EXPECT_EQ(Tree(*host_).presents[0].genItems->size(), 1u) << "a guest's partial take is taken";
}

TEST_F(ChristmasTreeTest, ATreeComesBackFromItsRecordAndAShortRecordLeavesPlacesEmpty) {
    RunOutTimers();
    host_->app();
    Tree(*host_).AddToy();
    // Copied before the second tree is built, because HostRecord() returns the newest record.
    SBIChristmasTree record = HostRecord();
    auto& reloaded =
        static_cast<ChristmasTreeBaseBuilding&>(host_->Built(BuildItemId::ChristmasTree, {3, 0, 2}));
    reloaded.Load(record);
    EXPECT_EQ(reloaded.ChristmasTree->toyCapacity, 1);
    EXPECT_TRUE(reloaded.ChristmasTree->toys[0]->activeSelf());
    EXPECT_TRUE(reloaded.ChristmasTree->presents[0].spawned);
    EXPECT_TRUE(reloaded.ChristmasTree->presents[0].obj->activeSelf());
    EXPECT_EQ(CountIn(*reloaded.ChristmasTree, 0, ItemType::Stone), 1);

    // The record now covers one place, marked as not spawned, while the tree still shows the
    // present from the first Load. The second Load must therefore clear place 0 as well as leave
    // the places without a record empty.
    record.presents->resize(1);
    (*record.presents)[0]->spawned = false;
    host_->log().ClearCapture();
    reloaded.Load(record);
    EXPECT_TRUE(host_->log().Contains("present places", engine::LogLevel::Error));
    EXPECT_EQ(Spawned(*reloaded.ChristmasTree),
              std::vector<bool>(reloaded.ChristmasTree->presents.size(), false));
}

}  // namespace
}  // namespace devices_test
