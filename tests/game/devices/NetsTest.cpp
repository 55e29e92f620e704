/*
 * Covers a fish net shared by host and guest, and a resource net that holds floating debris. The
 * host's net runs the timer and decides the catch, which then travels to the guest's copy; a take
 * by the guest travels back and empties the host's net. Tests let half a second or more pass
 * wherever a message has to cross between the peers.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/devices/nets/FishNetBaseBuilding.hpp"
#include "game/devices/nets/FishNetInteractionObject.hpp"
#include "game/devices/nets/ResourceNetBaseBuilding.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/items/WaterPickable.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::FishNetBaseBuilding;
using Torvane::Building::ResourceNetBaseBuilding;

// A fish net on the host and the guest's copy; both catch only raw fish.
class FishNetTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        // Each peer has its own weather, so both have to be made dry.
        for (Peer* peer : {host_.get(), guest_.get()}) {
            peer->app();
            SetRain(false);
        }
        host_->app();
        hostNet_ = static_cast<FishNetBaseBuilding&>(
            host_->Built(BuildItemId::FishNet, engine::Vector3{0.0f, 0.0f, 2.0f}));
        guestNet_ = static_cast<FishNetBaseBuilding&>(
            guest_->Built(BuildItemId::FishNet, engine::Vector3{0.0f, 0.0f, 2.0f}));
        // Updates find the other peer's net by its id, so the tests mean nothing if the two
        // differ.
        ASSERT_EQ(hostNet_->id, guestNet_->id);
        // With a single entry in the table, a weighted pick can give nothing but raw fish, which
        // takes the chance out of the kind of catch.
        for (FishNetBaseBuilding* piece : {hostNet_.get(), guestNet_.get()})
            piece->fishNet->weightCatch.emplace(std::vector{std::pair{ItemType::RawFish, 1}});
    }
    // Turns the weather's rate into a length that StepSeconds can take: if hourInSeconds() gave 2,
    // a game hour would last 24 / 2 = 12 seconds.
    float SecondsPerGameHour() {
        host_->app();
        return 24.0f / WeatherManager::Instance()->hourInSeconds();
    }

    engine::Ref<FishNetBaseBuilding> hostNet_;
    engine::Ref<FishNetBaseBuilding> guestNet_;
};

TEST_F(FishNetTest, AWaitingNetTriesAfterOneGameHourAndTheGuestsTimerNeverMoves) {
    const float hour = SecondsPerGameHour();
    // The checks stand one second before and one second after the hour, so rounding to whole
    // frames cannot tip either of them.
    StepSeconds(hour - 1.0f);
    EXPECT_EQ(hostNet_->fishNet->gotchaItem, ItemType::None);
    EXPECT_FLOAT_EQ(guestNet_->fishNet->timerFishing, 0.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(hostNet_->fishNet->gotchaItem, ItemType::RawFish);
    EXPECT_FALSE(hostNet_->fishNet->active);
    StepSeconds(0.5f);
    EXPECT_EQ(guestNet_->fishNet->gotchaItem, ItemType::RawFish) << "the master's catch reaches the guest";
    EXPECT_TRUE(guestNet_->fishNet->active) << "a received catch leaves active as it was";
    EXPECT_FLOAT_EQ(guestNet_->fishNet->timerFishing, 0.0f);
}

TEST_F(FishNetTest, TheGuestsTakeEmptiesTheMastersNetAndAReplayChangesNothing) {
    host_->app();
    // Trying directly skips the hour of waiting. The half second after it carries the catch to the
    // guest.
    hostNet_->fishNet->TryCatchFish();
    StepSeconds(0.5f);
    ASSERT_EQ(guestNet_->fishNet->gotchaItem, ItemType::RawFish);
    guest_->app();
    // The guest's peer plays back a use by its copy of the host's player, with true marking it as
    // a replay. The real use below passes false.
    guestNet_->GetComponentInChildren<FishNetInteractionObject>(true)->Interact(
        guest_->CopyOf(host_->player()), true);
    EXPECT_EQ(guestNet_->fishNet->gotchaItem, ItemType::RawFish)
        << "a replay on another peer changes nothing";
    guest_->app();
    UseHolding(*guest_, *guestNet_->GetComponentInChildren<FishNetInteractionObject>(true), ItemType::None,
               false);
    StepSeconds(1.0f);
    EXPECT_EQ(hostNet_->fishNet->gotchaItem, ItemType::None);
    EXPECT_TRUE(hostNet_->fishNet->active);
    guest_->app();
    // Exactly one fish shows that the take paid out once and that the replay before it gave
    // nothing.
    EXPECT_EQ(guest_->player().Inventory->GetCountAtInventory(ItemType::RawFish), 1);
}

// The first case has the right shape, one item number, so it can be refused only for its sender.
// The net must stay empty in each case.
TEST_F(FishNetTest, ACatchFromAGuestOrOfAnotherShapeIsDroppedWithAWarning) {
    struct Case {
        const char* name;
        engine::ObjectArray data;
    };
    guest_->app();
    for (const Case& c : {Case{"a catch from a guest", {static_cast<int32_t>(ItemType::RawFish)}},
                          Case{"two values", {1, 2}}, Case{"a text", {std::string("fish")}}}) {
        SCOPED_TRACE(c.name);
        // The capture is cleared for each case, or a warning from an earlier one would satisfy the
        // check.
        host_->log().ClearCapture();
        guest_->app();
        guest_->player().AdditionalRPCs->UpdateBuilding(*guestNet_, c.data);
        StepSeconds(0.5f);
        EXPECT_EQ(hostNet_->fishNet->gotchaItem, ItemType::None);
        EXPECT_TRUE(host_->log().Contains("fish net", engine::LogLevel::Warning));
    }
}

TEST_F(FishNetTest, AFullInventoryLeavesTheCatchInTheNet) {
    host_->app();
    hostNet_->fishNet->TryCatchFish();
    // Both the bag and the hot bar have to be filled, because a single free cell would take the
    // fish. Stone also gives the fish no stack to join.
    for (auto* cells : {&host_->player().Inventory->onlyInventoryCells, &host_->player().Inventory->hotBar})
        for (auto& cell : *cells)
            cell->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Stone), 100, 1, 1, "");
    UseHolding(*host_, *hostNet_->GetComponentInChildren<FishNetInteractionObject>(true), ItemType::None,
               false);
    StepSeconds(1.0f);
    EXPECT_EQ(hostNet_->fishNet->gotchaItem, ItemType::RawFish);
}

// Adds nothing to the base room; it gives the resource net a suite without the fish nets.
class ResourceNetTest : public DevicesRoomTest {};

TEST_F(ResourceNetTest, AMovedNetEmptiesTheDebrisItHolds) {
    host_->app();
    auto& net = static_cast<ResourceNetBaseBuilding&>(
        host_->Built(BuildItemId::ResourceNet, engine::Vector3{0.0f, 0.0f, 2.0f}));
    // The debris is put together by hand as a chain: the floating part points to the pickable, and
    // the pickable to the cells. The net is given only the floating part, so emptying the cells
    // means following both links.
    engine::SceneObject& debris = engine::SceneObject::Create("Debris");
    auto& cells = debris.AddComponent<Torvane::UI::Slots::SlotModel>();
    cells.Init(2);
    cells.SetSlotModelAt(0, static_cast<int32_t>(ItemType::Planks), 100, 20, 2, "");
    // A second filled cell makes sure that clearing only the first one would be noticed.
    cells.SetSlotModelAt(1, static_cast<int32_t>(ItemType::Rags), 100, 20, 1, "");
    auto& pickable = debris.AddComponent<WaterPickable>();
    pickable.slotModel = cells;
    auto& floating = debris.AddComponent<WaterFloating>();
    floating.pickable = pickable;
    ASSERT_TRUE(net.resourceNet->Catch(floating));
    EXPECT_FALSE(net.resourceNet->Catch(floating)) << "the net holds one piece";
    // A move releases both sides: the net no longer holds a piece, and the piece is no longer
    // marked as being in a net.
    net.OnSuccessMove();
    EXPECT_FALSE(net.resourceNet->gotProp);
    EXPECT_FALSE(floating.atNet);
    EXPECT_TRUE(cells.IsQuantityItemZero()) << "every cell of the debris is emptied";
}

}  // namespace
}  // namespace devices_test
