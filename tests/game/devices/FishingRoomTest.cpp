/*
 * Follows a cast of the guest's fishing rod on both peers: the owner's rod runs the whole fishing,
 * while the host's copy shows only the flight of the float and its return. The set-up puts a sea
 * into both apps and the rod into the guest's hand, and keeps a reference to the rod on each side.
 * A test first sets the owner's timers, then casts, and compares the two floats once the wanted
 * moment is reached.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/weapons/fishing/Cork.hpp"
#include "game/weapons/fishing/FishingRod.hpp"
#include "game/weapons/fishing/FishingZone.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {
namespace {

// A guest casts with its wooden rod over a calm sea that both apps have under the players.
class FishingRoomTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        for (Peer* peer : {host_.get(), guest_.get()}) {
            peer->app();
            engine::SceneObject& sea = engine::SceneObject::Create("Sea");
            sea.SetTag("Water");
            // The box is 1 high and centred at -0.5, so its upper face, the water's surface, lies
            // at height 0.
            sea.transform().SetPosition(engine::Vector3{0.0f, -0.5f, 0.0f});
            sea.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3{200.0f, 1.0f, 200.0f});
        }
        guest_->Hold(ItemType::FishingRod);
        Player& angler = guest_->player();
        // The slot is given the model it already holds: its contents stay as they are, and only
        // its reaction to being set is run.
        angler.Inventory->activeSlot->SetSlotModel(*angler.Inventory->activeSlot->slotModel);
        rod_ = guest_->player().fishingRod;
        copy_ = host_->CopyOf(guest_->player()).fishingRod;
        // The comma makes the guest's app current at each poll, since stepping the apps may leave
        // another one current.
        ASSERT_TRUE(StepUntil([&] { return guest_->app(), rod_->wasActivate; }))
            << "the rod is not in the guest's hand";
        host_->app();
        copy_->gameObject().SetActive(true);  // the copy's arms show the rod its owner holds
    }

    // Each peer's objects are reached with its app current.
    Cork& Float() { return guest_->app(), *rod_->CorkScript(); }
    Cork& CopyFloat() { return host_->app(), *copy_->CorkScript(); }
    // The guest's cast towards its marker, as its start press runs it.
    void Cast() {
        // Emptied on both peers, so that a later look at the logs covers only what the cast
        // caused.
        for (Peer* peer : {host_.get(), guest_.get()}) peer->log().ClearCapture();
        guest_->app();
        rod_->SetupDifficulty();
        // Only the owner's rod is told to swing. When the host's copy lands as well, that comes
        // from the replay.
        rod_->SwingFishingRod();
    }

    engine::Ref<FishingRod> rod_;
    engine::Ref<FishingRod> copy_;
};

TEST_F(FishingRoomTest, AGuestsCastReplaysOnTheMasterWithItsTargetAndTheCopyNeverBites) {
    guest_->app();
    // Both ends of the wait are equal, which pins the bite to 0.2 s instead of leaving it to
    // chance.
    rod_->fishAttackWaitTimer = engine::Vector2{0.2f, 0.2f};
    const engine::Vector3 target = guest_->player().fishingZone->transform().position();
    Cast();
    ASSERT_TRUE(StepUntil([&] { return host_->app(), copy_->fishing; })) << "the master's copy did not land";
    const engine::Vector3 landed = CopyFloat().transform().position();
    EXPECT_NEAR(landed.x, target.x, 1e-3f);
    EXPECT_NEAR(landed.z, target.z, 1e-3f);
    // The owner's bite is awaited first and 2 s more are stepped, so a copy without a bite is one
    // that runs none and not one that is merely late.
    ASSERT_TRUE(StepUntil([&] { return Float().angryFish; })) << "the owner's fish did not bite";
    StepSeconds(2.0f);

    host_->app();
    EXPECT_EQ(CopyFloat().currentState, Cork::CorkState::None) << "a copy runs no bite states";
    EXPECT_FALSE(CopyFloat().angryFish);
    EXPECT_EQ(CopyFloat().transform().position(), landed) << "a copy stays where the flight put it";
    guest_->app();
    EXPECT_EQ(Float().currentState, Cork::CorkState::AngryFish);
    for (Peer* peer : {host_.get(), guest_.get()})
        EXPECT_FALSE(peer->log().Contains("", engine::LogLevel::Error));
}

TEST_F(FishingRoomTest, ACancelDuringTheCatchingGamePutsBothFloatsBackAndAddsNothing) {
    guest_->app();
    rod_->fishAttackWaitTimer = engine::Vector2{0.0f, 0.0f};
    // A bite lasting 30 s keeps the catching game open while the test waits for the copy's float,
    // so the cancel falls inside it.
    rod_->fishAttackTimer = engine::Vector2{30.0f, 30.0f};
    Cast();
    ASSERT_TRUE(StepUntil([&] { return Float().angryFish && CopyFloat().isFreeFromRod; }));
    guest_->app();
    // Noted before the cancel, together with the count, because the fish can differ from cast to
    // cast and the rod may forget it.
    const ItemType fish = rod_->currentFishTaken;
    const int32_t before = guest_->player().Inventory->GetCountAtInventory(fish);

    // Runs on the guest alone; the host's float goes back only once the message arrives, hence the
    // frames stepped next.
    rod_->CancelFishing();
    StepBoth(5);
    for (Peer* peer : {guest_.get(), host_.get()}) {
        peer->app();
        Cork& cork = peer == guest_.get() ? Float() : CopyFloat();
        SCOPED_TRACE(peer == guest_.get() ? "owner" : "copy");
        // Parent and local position are both checked, as a float that is attached again but not
        // moved would hang away from the rod's tip.
        EXPECT_EQ(cork.transform().parent(), cork.corkParent.get());
        EXPECT_EQ(cork.transform().localPosition(), cork.corkInitPos);
        EXPECT_FALSE(cork.isFreeFromRod);
        EXPECT_FALSE(cork.onWater);
        EXPECT_EQ(cork.currentState, Cork::CorkState::None);
    }
    guest_->app();
    EXPECT_FALSE(rod_->fishing);
    EXPECT_EQ(guest_->player().Inventory->GetCountAtInventory(fish), before);
}

}  // namespace
}  // namespace devices_test
