/*
 * Tests the baking oven's cooking time, doors, fire, networked taking of food and save record.
 * Dough in a burner cooks while time passes, at a speed set by the doors, and turns into Bread.
 * The oven exists on host and guest under one id, and most tests work on the host's copy. Wood is
 * added before dough wherever baking is timed.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "game/devices/doors/DoorInteractionObject.hpp"
#include "game/devices/oven/BakerBaseBuilding.hpp"
#include "game/devices/oven/BakerInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "tests/game/devices/DeviceUses.hpp"
#include "tests/game/devices/FireSounds.hpp"

namespace devices_test {
namespace {

using Torvane::Building::Baker;
using Torvane::Building::BakerBaseBuilding;

constexpr std::string_view kDoorSound = "event:/Environment/env_oven_door";

// A baking oven built on both peers under one id.
class BakerTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        // Builds the same piece on each peer and keeps both references. The id check below matters
        // because the guest test expects a use on one copy to reach the other.
        for (Peer* peer : {host_.get(), guest_.get()}) {
            auto& piece = static_cast<BakerBaseBuilding&>(
                peer->Built(BuildItemId::Baker, engine::Vector3{0.0f, 0.0f, 2.0f}));
            (peer == host_.get() ? hostPiece_ : guestPiece_) = piece;
        }
        ASSERT_EQ(hostPiece_->id, guestPiece_->id);
        ASSERT_EQ(Oven().BurnerFurnaces.size(), 2u);
        ASSERT_EQ(Oven().doors.size(), 2u);
    }
    Baker& Oven() { return *hostPiece_->baker; }
    // Needs a free burner, as the result of GetEmptyBurner is dereferenced at once. With two
    // burners, at most two doughs fit at a time.
    void Bake(Baker& oven) { oven.AddFood(ItemType::Dough, *oven.GetEmptyBurner()); }
    engine::Ref<BakerBaseBuilding> hostPiece_;
    engine::Ref<BakerBaseBuilding> guestPiece_;
};

TEST_F(BakerTest, TwoDoughsWithTheDoorsClosedBakeTogetherInFortyFiveSeconds) {
    host_->app();
    Oven().AddWood();
    Bake(Oven());
    Bake(Oven());
    // Dough needs 90 units of cooking and closed doors give 2 per second, hence 45 seconds. At 44
    // it is still dough, and at 45.5 both burners hold bread, so sharing the oven slows neither.
    StepSeconds(44.0f);
    EXPECT_EQ(Oven().BurnerFurnaces[0]->GetFoodType(), ItemType::Dough);
    StepSeconds(1.5f);
    for (const auto& burner : Oven().BurnerFurnaces) EXPECT_EQ(burner->GetFoodType(), ItemType::Bread);
}

TEST_F(BakerTest, AnOpenDoorHalvesTheBakingSpeedFromThatMomentOn) {
    host_->app();
    Oven().AddWood();
    Bake(Oven());
    // Half the work is done here: 22.5 seconds at speed 2 make 45 of 90 units. With a door open
    // the remaining 45 take 45 seconds at speed 1, so the dough is unchanged after 44 and done
    // after 45.5.
    StepSeconds(22.5f);
    UseHolding(*host_, *Oven().doors[0], ItemType::None, false);
    ASSERT_FLOAT_EQ(Oven().multiplayerCook, 1.0f);
    StepSeconds(44.0f);
    EXPECT_EQ(Oven().BurnerFurnaces[0]->GetFoodType(), ItemType::Dough);
    StepSeconds(1.5f);
    EXPECT_EQ(Oven().BurnerFurnaces[0]->GetFoodType(), ItemType::Bread);
}

TEST_F(BakerTest, ADoorsFirstReportPlaysNoSoundAndEveryUseAfterDoes) {
    host_->app();
    const SoundListener sounds(host_->app());
    DoorInteractionObject& door = *Oven().doors[1];
    // Reports the door's position without a use. This first report must stay silent, so that
    // setting up a door is not heard as someone moving it.
    door.UpdateRotateDoor();
    host_->app().Step();
    EXPECT_EQ(sounds.Started(kDoorSound), 0);
    UseHolding(*host_, door, ItemType::None, false);
    StepSeconds(0.5f);
    EXPECT_EQ(sounds.Started(kDoorSound), 1);
    UseHolding(*host_, door, ItemType::None, false);
    StepSeconds(0.5f);
    EXPECT_EQ(sounds.Started(kDoorSound), 2);
    EXPECT_FLOAT_EQ(Oven().multiplayerCook, Baker::TIME_MULTIPLAYER_CLOSED_DOORS) << "both closed again";
}

TEST_F(BakerTest, OnlyBreadInsideKeepsTheFireTimeAndShowsNoFlame) {
    host_->app();
    Oven().AddWood();
    // Bread is written straight into the burner's model, since AddFood would refresh the fire
    // time. After 10 seconds timerFire is still the full 120, so wood is not used up for finished
    // bread.
    Oven().BurnerFurnaces[0]->model->foodType = ItemType::Bread;
    StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(Oven().timerFire, 120.0f);
    EXPECT_FALSE(Oven().HasActiveFire());
    EXPECT_FALSE(Oven().fireplaceSteam->activeSelf());
}

TEST_F(BakerTest, AGuestsTakeEmptiesThatBurnerOnTheMasterWithoutAddingToTheMastersInventory) {
    // The model is set by hand on both peers, so they start alike without relying on a message.
    for (Peer* peer : {host_.get(), guest_.get()}) {
        peer->app();
        (peer == host_.get() ? hostPiece_ : guestPiece_)->baker->BurnerFurnaces[1]->model->foodType =
            ItemType::Bread;
    }
    guest_->app();
    UseHolding(*guest_, *guestPiece_->GetComponentInChildren<BakerInteractionObject>(true), ItemType::None,
               true);
    StepSeconds(1.0f);
    EXPECT_TRUE(Oven().BurnerFurnaces[1]->IsEmpty());
    EXPECT_TRUE(guestPiece_->baker->BurnerFurnaces[1]->IsEmpty());
    host_->app();
    // The master empties its burner too, but the bread goes only to the player who took it.
    // Counting it on both sides would duplicate it.
    EXPECT_EQ(host_->player().Inventory->GetCountAtInventory(ItemType::Bread), 0);
    guest_->app();
    EXPECT_EQ(guest_->player().Inventory->GetCountAtInventory(ItemType::Bread), 1);
}

TEST_F(BakerTest, TheOvensRecordFollowsItsEventsAndLoadsTheBurners) {
    host_->app();
    Oven().AddWood();
    Bake(Oven());
    StepSeconds(5.0f);
    host_->app();
    // Copied by value, so the record stays usable when a second oven is built below.
    SBIBaker record = host_->saves().SavingData.bakers.front();
    EXPECT_FLOAT_EQ(record.timerFire, 120.0f) << "refreshed at the log and the dough, not since";
    ASSERT_TRUE(record.BurnerFurnaceBigModels);
    // 5 seconds at speed 2 take 10 from 90, leaving about 80. The cooking time is current although
    // timerFire in the same record is not.
    EXPECT_NEAR(record.BurnerFurnaceBigModels->front()->timerCook, 80.0f, 0.3f) << "the burners' live models";
    auto& loaded = static_cast<BakerBaseBuilding&>(host_->Built(BuildItemId::Baker, engine::Vector3{8.0f}));
    record.OnBuildOnLoad(loaded.gameObject());
    EXPECT_FLOAT_EQ(loaded.baker->timerFire, 120.0f);
    EXPECT_EQ(loaded.baker->BurnerFurnaces[0]->GetFoodType(), ItemType::Dough);
    EXPECT_TRUE(loaded.baker->HasActiveFire());
}

}  // namespace
}  // namespace devices_test
