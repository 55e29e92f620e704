/*
 * Drives a fire place through its rules for wood, food, fat and rain, and through saving and
 * loading. A test feeds it by a use with some item in hand, or sets the `FirePlace` model directly
 * to reach a state quickly, then steps time and reads the model back. Host and guest hold separate
 * pieces with separate models under one id, so what they agree on has to come from replayed uses
 * and from the timer each peer runs for itself.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/BuildBlockerTrigger.hpp"
#include "game/devices/fireplace/FireplaceBaseBuilding.hpp"
#include "game/devices/fireplace/FireplaceInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::FirePlace;
using Torvane::Building::FireplaceBaseBuilding;

// A fire place built on both peers under one id, in dry weather.
class FireplaceTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        for (Peer* peer : {host_.get(), guest_.get()}) {
            peer->app();
            SetRain(false);
            auto& piece = static_cast<FireplaceBaseBuilding&>(
                peer->Built(BuildItemId::Fireplace, engine::Vector3{0.0f, 0.0f, 2.0f}));
            (peer == host_.get() ? hostPiece_ : guestPiece_) = piece;
        }
        // The two-peer test needs both pieces to count as the same one, so unequal ids end the
        // set-up here.
        ASSERT_EQ(hostPiece_->id, guestPiece_->id);
    }
    static FireplaceInteractionObject& UsePoint(FireplaceBaseBuilding& piece) {
        return *piece.GetComponentInChildren<FireplaceInteractionObject>(true);
    }
    // Nothing is replayed, so after this only the host's model tells anything; the guest's piece
    // has not seen the use.
    void HostUses(ItemType held) {
        host_->app();
        UseHolding(*host_, UsePoint(*hostPiece_), held, false);
        StepSeconds(1.0f);
    }
    // The guest's press, replayed on the host.
    void GuestUses(ItemType held) {
        guest_->app();
        UseHolding(*guest_, UsePoint(*guestPiece_), held, true);
        StepSeconds(1.0f);
    }
    FirePlace& HostFire() { return *hostPiece_->model; }
    FirePlace& GuestFire() { return *guestPiece_->model; }
    int32_t HostHas(ItemType item) {
        host_->app();
        return host_->player().Inventory->GetCountAtInventory(item);
    }

    engine::Ref<FireplaceBaseBuilding> hostPiece_;
    engine::Ref<FireplaceBaseBuilding> guestPiece_;
};

TEST_F(FireplaceTest, PlanksInHandOverAPlankAndCookedFoodTakeTheFood) {
    HostFire().foodType = ItemType::CookedFish;
    // With a plank already in the fire and cooked food on it, a press with planks in hand has to
    // count as taking the food.
    HostFire().AddWood();
    HostUses(ItemType::Planks);
    EXPECT_FALSE(HostFire().HasFood());
    EXPECT_EQ(HostHas(ItemType::CookedFish), 1);
    EXPECT_EQ(host_->Held(), ItemType::Planks) << "the plank stays in hand";
}

TEST_F(FireplaceTest, AnEmptyCupScoopsWaitingFatBeforeItTakesTheFood) {
    HostUses(ItemType::Planks);
    HostUses(ItemType::RawShark);
    host_->app();
    // Cuts the cooking time left to half a second, so the one second stepped next finishes it.
    HostFire().timer = 0.5f;
    StepSeconds(1.0f);
    ASSERT_EQ(HostFire().foodType, ItemType::CookedShark);
    ASSERT_TRUE(HostFire().HasFat()) << "the cooked shark leaves fat";
    HostUses(ItemType::Cup);
    EXPECT_EQ(host_->Held(), ItemType::CupFat);
    EXPECT_EQ(HostFire().foodType, ItemType::CookedShark) << "the food waits";
    // The hand gets an empty cup again. With the fat gone, the same press now takes the shark.
    HostUses(ItemType::Cup);
    EXPECT_FALSE(HostFire().HasFood());
    EXPECT_EQ(HostHas(ItemType::CookedShark), 1);
}

TEST_F(FireplaceTest, ACookingWithoutFatClearsFatStillWaitingAndItsFireGoesOutInTheNextFrame) {
    // Stands for fat left over from an earlier cooking. Raw fish gives none, and finishing it has
    // to write that over the old flag.
    HostFire().gotFat = true;
    HostUses(ItemType::Planks);
    HostUses(ItemType::RawFish);
    host_->app();
    // With 0.05 s left, one frame is enough to finish the fish, so the frame of completion and the
    // one after it can be looked at separately.
    HostFire().timer = 0.05f;
    host_->app().Step();
    EXPECT_EQ(HostFire().foodType, ItemType::CookedFish);
    EXPECT_FALSE(HostFire().HasFat());
    // Cooking ends one frame before the fire does: the flag is still set after the step that turns
    // the fish, and falls in the next one, after which the timer is back at its full time.
    EXPECT_TRUE(HostFire().lastFrameFired) << "the fire goes out in the next frame";
    host_->app().Step();
    EXPECT_FALSE(HostFire().lastFrameFired);
    EXPECT_FLOAT_EQ(HostFire().timer, FirePlace::FoodTime());
}

TEST_F(FireplaceTest, UncoveredRainToastsFirstThenSpendsThePlankNextFrameAndLeavesTheFoodRaw) {
    host_->app();
    auto& toasts = engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    HostUses(ItemType::Planks);
    HostUses(ItemType::RawFish);
    ASSERT_TRUE(HostFire().CanFired());
    host_->app();
    SetRain(true);
    // Single frames are stepped because the toast and the loss of the plank fall in neighbouring
    // ones; a longer step would show only the end state.
    host_->app().Step();
    EXPECT_FALSE(toasts.lastMessage().empty()) << "the rain's toast";
    EXPECT_TRUE(HostFire().HasWood()) << "the plank is still there in the toast's frame";
    host_->app().Step();
    EXPECT_FALSE(HostFire().HasWood());
    EXPECT_EQ(HostFire().foodType, ItemType::RawFish);
    EXPECT_FLOAT_EQ(HostFire().timer, FirePlace::FoodTime());
}

TEST_F(FireplaceTest, AGuestsPlankAndRawFishCookOnBothPeersAndItsTakeEmptiesBoth) {
    GuestUses(ItemType::Planks);
    GuestUses(ItemType::RawFish);
    for (FirePlace* fire : {&HostFire(), &GuestFire()}) {
        EXPECT_TRUE(fire->CanFired());
        EXPECT_EQ(fire->foodType, ItemType::RawFish);
    }
    // The second use has already stepped 1 s of cooking, so after this about 2 s are left: the
    // fish is still raw here and done within the 3 s that follow.
    StepSeconds(FirePlace::FoodTime() - 3.0f);
    EXPECT_EQ(HostFire().foodType, ItemType::RawFish);
    StepSeconds(3.0f);
    EXPECT_EQ(HostFire().foodType, ItemType::CookedFish) << "the host ran its own timer";
    EXPECT_EQ(GuestFire().foodType, ItemType::CookedFish);
    GuestUses(ItemType::None);
    EXPECT_FALSE(HostFire().HasFood());
    EXPECT_FALSE(GuestFire().HasFood());
    guest_->app();
    EXPECT_EQ(guest_->player().Inventory->GetCountAtInventory(ItemType::CookedFish), 1);
}

TEST_F(FireplaceTest, AFirePlaceSavedMidCookingLoadsWithItsTimeLeftAndItsBlockerAtThePiecesYaw) {
    host_->app();
    auto& turned =
        static_cast<FireplaceBaseBuilding&>(host_->Built(BuildItemId::Fireplace, engine::Vector3{6.0f}));
    turned.transform().SetLocalEulerAngles(engine::Vector3{0.0f, 90.0f, 0.0f});
    turned.model->AddWood();
    turned.model->AddFood(ItemType::RawFish);
    StepSeconds(10.0f);
    host_->app();
    SaveLoadManager& saves = host_->saves();
    // Brings the records up to date with the live models. The host also has the piece from the
    // set-up, so the wanted record is then searched by id.
    saves.UpdateFireplaces();
    SBIFurnace record;
    for (const SBIFurnace& saved : *saves.SavingData.furnaces)
        if (saved.id == turned.id) record = saved;
    ASSERT_EQ(record.id, turned.id);
    // The yaw is written into the record by hand, so the check of the blocker tests the loading
    // alone.
    record.rotation = Vector3Record::From(engine::Vector3{0.0f, 90.0f, 0.0f});
    EXPECT_NEAR(record.timer, FirePlace::FoodTime() - 10.0f, 0.3f);

    auto& loaded =
        static_cast<FireplaceBaseBuilding&>(host_->Built(BuildItemId::Fireplace, engine::Vector3{12.0f}));
    // Loading replaces the id of the piece just built. `turned` and `loaded` share one id from
    // here on, so nothing below may look a piece up by it.
    record.OnBuildOnLoad(loaded.gameObject());
    EXPECT_EQ(loaded.id, record.id);
    EXPECT_FLOAT_EQ(loaded.model->timer, record.timer);
    EXPECT_TRUE(loaded.model->CanFired());
    EXPECT_EQ(loaded.model->foodType, ItemType::RawFish);
    ASSERT_TRUE(loaded.model->buildBlockerTrigger);
    EXPECT_NEAR(loaded.model->buildBlockerTrigger->localEulerAngles().y, 90.0f, 0.01f);
    StepSeconds(2.0f);
    EXPECT_NEAR(loaded.model->timer, record.timer - 2.0f, 0.3f) << "the cooking goes on";
}

}  // namespace
}  // namespace devices_test
