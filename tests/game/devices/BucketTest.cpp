/*
 * Checks what happens when a player draws water with the bucket, on the owner's peer and on the
 * others. ToggleWater shows the water, and for the owning player it also draws a fish from the
 * bucket's table and tries to put it into the inventory. The full sequence runs through
 * RPC_Animation_Bucket_Water, called locally and sent to the other peers, and swaps Bucket for
 * BucketFull once its time has passed. The receiving side accepts that message only from the owner
 * of the player's view.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/text/Localization.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/weapons/Bucket.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {
namespace {

using BucketTest = DevicesRoomTest;

// The bucket's table holds just the entry; fish models for every fish entry.
void OnlyEntry(Bucket& bucket, ItemType fish) {
    // Leaving a single entry makes the random draw certain, so each case knows its fish. None gets
    // no model, so tests must not touch the entry's fish in that case.
    bucket.BucketFishDatas.clear();
    Bucket::BucketFishData entry;
    entry.fishType = fish;
    entry.pValue = 1;
    if (fish != ItemType::None) entry.fish = engine::SceneObject::Create("FishModel", &bucket.transform());
    bucket.BucketFishDatas.push_back(entry);
}

TEST_F(BucketTest, ADrawnFishGoesIntoTheInventoryUnlessItIsNoneOrThereIsNoRoom) {
    struct Case {
        std::string name;
        ItemType fish;
        bool fullInventory;
        int32_t added;
        // With nullopt the toast is not compared, which the plain fish row uses.
        std::optional<std::string> toast;  // the last toast, when it matters
    };
    guest_->app();
    const std::string full = engine::Localization::Current().GetText("Messaging/InventoryFull");
    const std::vector<Case> cases = {
        {"nothing", ItemType::None, false, 0, ""},
        {"a fish", ItemType::RawFishSmall_2, false, 1, std::nullopt},
        {"a fish into a full inventory", ItemType::RawFishSmall_3, true, 0, full},
    };
    for (const Case& c : cases) {
        guest_->app();
        // Each case creates its own message controller and removes it at the end, so a toast from
        // one case cannot satisfy the next.
        auto& toasts = engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
        Player& player = guest_->player();
        ASSERT_TRUE(player.bucket) << c.name;
        Bucket& bucket = *player.bucket;
        OnlyEntry(bucket, c.fish);
        PlayerInventory& inventory = *player.Inventory;
        inventory.ResetPlayerInventory();
        // AddItem returns 0 as long as the planks fit. The first other result means the inventory
        // is full and ends the loop.
        if (c.fullInventory)
            while (inventory.AddItem(ItemType::Planks, 20, false) == 0) {
            }
        const int32_t before = inventory.GetCountAtInventory(c.fish);
        bucket.ToggleWater(true);
        ASSERT_TRUE(bucket.water) << c.name;
        EXPECT_TRUE(bucket.water->activeSelf()) << c.name << ": the water is drawn in every case";
        // For None there is neither a model nor a meaningful count, so only the water and the
        // toast are checked.
        if (c.fish != ItemType::None) {
            EXPECT_EQ(inventory.GetCountAtInventory(c.fish) - before, c.added) << c.name;
            // The fish model shows even when the inventory had no room for the fish.
            EXPECT_TRUE(bucket.BucketFishDatas.front().fish->activeSelf()) << c.name << ": the fish shows";
        }
        if (c.toast) {
            EXPECT_EQ(toasts.lastMessage(), *c.toast) << c.name;
        }
        engine::Destroy(toasts.gameObject());
        guest_->app().Step();
    }
}

TEST_F(BucketTest, AnotherPlayersBucketShowsWaterButDrawsNoFish) {
    // This is the guest's player as it exists on the host. The host does not own it, so drawing a
    // fish here would hand out a second one for the same bucket.
    Player& copy = host_->CopyOf(guest_->player());
    host_->app();
    ASSERT_TRUE(copy.bucket);
    OnlyEntry(*copy.bucket, ItemType::RawFishSmall_2);
    copy.bucket->ToggleWater(true);
    EXPECT_TRUE(copy.bucket->water->activeSelf());
    EXPECT_FALSE(copy.bucket->BucketFishDatas.front().fish->activeSelf());
    EXPECT_EQ(copy.Inventory->GetCountAtInventory(ItemType::RawFishSmall_2), 0);
}

TEST_F(BucketTest, TheSeaWaterSequenceFillsTheBucketOnEveryPeerAndIsTakenOnlyFromTheOwner) {
    host_->Hold(ItemType::Bucket);
    Player& copy = guest_->CopyOf(host_->player());
    guest_->app();
    // Puts a Bucket into the copy's active slot by hand, so the guest's sequence has something to
    // fill.
    copy.Inventory->activeSlot->slotModel->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Bucket), 100, 1,
                                                          1, "");
    host_->app();
    // The message to Others does not run on the sender, so the host starts its own sequence with a
    // direct call.
    host_->player().Interactions->RPC_Animation_Bucket_Water();
    host_->player().GetComponent<engine::NetworkView>()->RPC("RPC_Animation_Bucket_Water",
                                                             engine::RpcTarget::Others);
    StepSeconds(1.0f);
    guest_->app();
    EXPECT_EQ(copy.Inventory->activeSlot->slotModel->GetItemType(), ItemType::Bucket) << "still drawing";
    // Together with the second above this makes 2.5 seconds, just past the copy's 2. The owner's
    // result is read only after 4 more.
    StepSeconds(1.5f);
    guest_->app();
    EXPECT_EQ(copy.Inventory->activeSlot->slotModel->GetItemType(), ItemType::BucketFull)
        << "a copy's sequence ends after 2 s";
    StepSeconds(4.0f);
    EXPECT_EQ(host_->Held(), ItemType::BucketFull);
    host_->app();
    EXPECT_TRUE(host_->player().fpsController->enabled()) << "movement is given back";

    // The guest speaks on its copy of the host's player: not that view's owner.
    guest_->app();
    copy.GetComponent<engine::NetworkView>()->RPC("RPC_Animation_Bucket_Water", engine::RpcTarget::Others);
    // Waits longer than a copy's 2-second sequence, so a wrongly accepted message would have had
    // time to act.
    StepSeconds(3.0f);
    EXPECT_EQ(host_->Held(), ItemType::BucketFull) << "refused: the bucket was not poured";
}

}  // namespace
}  // namespace devices_test
