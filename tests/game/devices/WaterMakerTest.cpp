/*
 * Plays a water maker through cup, water, planks and fire with a host and a guest, and checks that
 * both peers' models agree after each stage. The fixture builds the device on each peer; the guest
 * then acts through GuestUses, which does the local use and sends the replay to the others, while
 * StepSeconds lets both worlds run. Rain, saving and the loss of the device during a pour are
 * tested on top of the same flow. Cup and water go in before the planks, because the fire needs
 * all of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/devices/watermaker/WaterMakerBaseBuilding.hpp"
#include "game/devices/watermaker/WaterMakerInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {
namespace {

using Torvane::Building::WaterMakerBaseBuilding;

// A water maker built on both peers under one id.
class WaterMakerTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        for (Peer* peer : {host_.get(), guest_.get()}) {
            // The peer's app is made current before anything is created, so the weather and the
            // device land in that peer's world.
            peer->app();
            engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
            auto& piece = static_cast<WaterMakerBaseBuilding&>(
                peer->Built(BuildItemId::Watermaker, engine::Vector3{0.0f, 0.0f, 2.0f}));
            (peer == host_.get() ? hostPiece_ : guestPiece_) = piece;
        }
        // The tests read the two pieces as one device, which holds only if both peers gave it the
        // same id.
        ASSERT_EQ(hostPiece_->id, guestPiece_->id);
    }
    static WaterMakerInteractionObject& UsePoint(WaterMakerBaseBuilding& piece) {
        return *piece.GetComponentInChildren<WaterMakerInteractionObject>(true);
    }
    // The guest uses the water maker holding the item, as its dispatcher does on a press: the local
    // use and the replay with the hand cell from before the use.
    void GuestUses(ItemType held, float settleSeconds = 6.0f) {
        guest_->Hold(held);
        guest_->app();
        Player& player = guest_->player();
        // The cell is read before Interact because the use may change the hand: a full bucket, for
        // example, comes back empty, and the others must replay the use with the full one.
        const auto cell = player.Inventory->activeSlot->slotModel->GetSlotModelAt(0);
        ASSERT_TRUE(cell);
        WaterMakerInteractionObject& use = UsePoint(*guestPiece_);
        use.Interact(player, true);
        player.GetComponent<engine::NetworkView>()->RPC("RPC_InteractWithObject", engine::RpcTarget::Others,
                                                        static_cast<int32_t>(use.id), use.ChildIndex(),
                                                        cell->propID, cell->propCond, cell->maxStack,
                                                        cell->quantity, cell->data.value_or(std::string()));
        StepSeconds(settleSeconds);  // the gestures and the pour end everywhere
    }
    void SetRain(bool raining) {
        // Each peer has its own WeatherManager, so both are set; setting one alone would let the
        // two fires run under different weather.
        for (Peer* peer : {host_.get(), guest_.get()}) {
            peer->app();
            WeatherManager& weather = *WeatherManager::Instance();
            weather.rainy = raining;
            weather.rainess = raining ? 0.9f : 0.2f;
            weather.rainStart = 0;
            weather.rainEnd = 24;
        }
    }
    WaterMaker& HostModel() { return *hostPiece_->model; }
    WaterMaker& GuestModel() { return *guestPiece_->model; }

    engine::Ref<WaterMakerBaseBuilding> hostPiece_;
    engine::Ref<WaterMakerBaseBuilding> guestPiece_;
};

TEST_F(WaterMakerTest, AGuestDistilsACupOverPlanksInTwentySecondsOnEveryPeer) {
    SetRain(false);
    GuestUses(ItemType::Cup);
    GuestUses(ItemType::BucketFull);
    EXPECT_EQ(guest_->Held(), ItemType::Bucket) << "the poured bucket comes back empty";
    for (WaterMaker* model : {&HostModel(), &GuestModel()}) {
        EXPECT_TRUE(model->HasCup());
        EXPECT_TRUE(model->HasWater());
        EXPECT_FALSE(model->CanFired()) << "no planks yet";
    }
    // The fire starts during this use, so its settle time counts towards the twenty seconds: 1.0 +
    // 17.5 = 18.5 is still too early, and 2.5 more makes 21.0, past the end.
    GuestUses(ItemType::Planks, 1.0f);
    EXPECT_TRUE(HostModel().CanFired());
    EXPECT_TRUE(GuestModel().CanFired());
    StepSeconds(17.5f);
    EXPECT_FALSE(HostModel().ready);
    EXPECT_FALSE(GuestModel().ready);
    StepSeconds(2.5f);
    EXPECT_TRUE(HostModel().ready) << "the host ran its own timer";
    EXPECT_TRUE(GuestModel().ready);
    // The finished fire has used up the planks, so another round needs new ones.
    EXPECT_FALSE(GuestModel().HasWood());

    // An empty hand takes the finished cup, and that clears ready on both peers.
    GuestUses(ItemType::None);
    EXPECT_FALSE(HostModel().ready);
    EXPECT_FALSE(GuestModel().ready);
    EXPECT_EQ(guest_->Held(), ItemType::CupFull) << "the full cup goes into the empty hand";
}

TEST_F(WaterMakerTest, RainWithoutARoofPutsTheFireOutOnEveryPeerAndSpendsThePlanks) {
    SetRain(false);
    GuestUses(ItemType::Cup);
    GuestUses(ItemType::BucketFull);
    GuestUses(ItemType::Planks);
    // The fire has burned for about 11 seconds by now, 6 while the use settled and 5 here, so a
    // timer of 20 after the rain can only come from a reset.
    StepSeconds(5.0f);
    SetRain(true);
    StepSeconds(1.0f);
    for (WaterMaker* model : {&HostModel(), &GuestModel()}) {
        EXPECT_FALSE(model->HasWood()) << "the planks are lost";
        EXPECT_FALSE(model->CanFired());
        EXPECT_FLOAT_EQ(model->fireTimer, 20.0f);
        EXPECT_TRUE(model->HasCup()) << "cup and water stay";
        EXPECT_TRUE(model->HasWater());
    }
}

TEST_F(WaterMakerTest, TheStateSurvivesASaveAndABurningFireGoesOnWithItsTimeLeft) {
    SetRain(false);
    GuestUses(ItemType::Cup);
    GuestUses(ItemType::BucketFull);
    GuestUses(ItemType::Planks);
    // About 12 of the 20 seconds are gone, which leaves roughly 8 and keeps the check below 15
    // well clear of a fresh timer.
    StepSeconds(6.0f);
    guest_->app();
    SaveLoadManager& saves = guest_->saves();
    saves.UpdateWatermakers();
    ASSERT_TRUE(saves.SavingData.waterMakers && saves.SavingData.waterMakers->size() == 1);
    const SBIWatermaker record = saves.SavingData.waterMakers->front();
    EXPECT_TRUE(record.gotCup);
    EXPECT_TRUE(record.gotWater);
    EXPECT_TRUE(record.gotWood);
    EXPECT_FALSE(record.ready);
    EXPECT_NEAR(record.timer, GuestModel().fireTimer, 0.01f);
    EXPECT_LT(record.timer, 15.0f);

    // A second piece stands in for the loaded one. Load must give it the record's id and remaining
    // time in place of those it was built with.
    auto& rebuilt =
        static_cast<WaterMakerBaseBuilding&>(guest_->Built(BuildItemId::Watermaker, engine::Vector3{5.0f}));
    rebuilt.Load(record);
    EXPECT_TRUE(rebuilt.model->CanFired());
    EXPECT_FLOAT_EQ(rebuilt.model->fireTimer, record.timer);
    EXPECT_EQ(rebuilt.id, record.id);
}

TEST_F(WaterMakerTest, APourWhoseWaterMakerGoesAwayStillGivesTheBucketAndTheControlsBack) {
    guest_->Hold(ItemType::BucketFull);
    guest_->app();
    UsePoint(*guestPiece_).Interact(guest_->player(), true);
    StepSeconds(0.3f);
    guest_->app();
    // The pour is only 0.3 seconds old here, so giving back the bucket and the controls cannot
    // depend on the device still being there.
    engine::Destroy(guestPiece_->gameObject());
    StepSeconds(6.0f);
    guest_->app();
    EXPECT_EQ(guest_->Held(), ItemType::Bucket);
    EXPECT_TRUE(guest_->player().fpsController->enabled());
    EXPECT_TRUE(guest_->player().cameraControll->AllowInputControl());
}

}  // namespace
}  // namespace devices_test
