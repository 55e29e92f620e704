/*
 * Moves batteries in and out of lightning chargers and checks the charger, its model, the player's
 * inventory, the save record and the other peer's copy. A battery's charge and maximum travel as
 * item data, go into the charger with the battery and come back out with it. A strike on a rod
 * fills the chargers whose record names that rod. Between peers the use itself is replayed, while
 * the master's state message overrules what a guest's copy holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/MessageInfo.hpp"
#include "engine/text/Localization.hpp"
#include "game/devices/thunder/BatteryData.hpp"
#include "game/devices/thunder/ThunderChargerBaseBuilding.hpp"
#include "game/devices/thunder/ThunderChargerInteractionObject.hpp"
#include "game/devices/thunder/ThunderTargetBaseBuilding.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::ThunderChargerBaseBuilding;
using Torvane::Building::ThunderTargetBaseBuilding;

std::string Battery(int32_t capacity, int32_t maxCapacity) {
    return BatteryData::Write(SupplyPowerSaveData{capacity, maxCapacity});
}

ThunderChargerInteractionObject& UseOf(ThunderChargerBaseBuilding& charger) {
    return *charger.GetComponentInChildren<ThunderChargerInteractionObject>(true);
}

// The first inventory cell holding the item, with its data; none when there is none.
std::optional<Torvane::UI::Slots::SlotModel_t> Carried(Player& player, ItemType item) {
    for (const auto& cell : player.Inventory->AllInventoryCells()) {
        const auto held = cell ? cell->GetSlotModelAt(0) : std::nullopt;
        if (held && held->propID == static_cast<int32_t>(item)) return held;
    }
    return std::nullopt;
}

// Chargers on the host alone, or on both peers under one id.
class LightningChargerTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        host_->app();
        toasts_ = engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    }
    ThunderChargerBaseBuilding& Charger(Peer& peer, int32_t rodId = -1) {
        auto& charger = static_cast<ThunderChargerBaseBuilding&>(
            peer.Built(BuildItemId::ThunderCharger, engine::Vector3{0.0f, 1.0f, 0.5f}));
        // Relies on the build having just added this charger's record at the end of the list. The
        // link to the rod is written there and not on the object; -1 stands for no rod.
        peer.saves().SavingData.thunderChargers.back().pid = rodId;
        return charger;
    }
    ThunderTargetBaseBuilding& Rod(Peer& peer) {
        return static_cast<ThunderTargetBaseBuilding&>(
            peer.Built(BuildItemId::ThunderTarget, engine::Vector3{0.0f, 1.0f, 0.0f}));
    }
    // The peer's player puts the battery in hand into the charger, or takes one out.
    void Use(Peer& peer, ThunderChargerBaseBuilding& charger, ItemType held, const std::string& data = "",
             bool replay = false) {
        UseHoldingData(peer, UseOf(charger), held, data, replay);
        // Ten rounds let the use gesture finish, and a replayed use reach the other peer, before
        // the test looks.
        StepBoth(10);
    }
    engine::Ref<TopMessagingInfoController> toasts_;
};

TEST_F(LightningChargerTest, OnlyADischargedBatteryGoesIn) {
    const struct {
        ItemType held;
        bool goesIn;
    } cases[] = {{ItemType::IslandScannerSupplyPowerDischarged, true},
                 {ItemType::IslandScannerSupplyPower, false},
                 {ItemType::None, false}};
    // The accepted case has to come first: toasts_ lives through the whole loop, and a refusal
    // before it would leave a message where none is expected.
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.held));
        ThunderChargerBaseBuilding& charger = Charger(*host_);
        Use(*host_, charger, c.held, Battery(0, 3));
        host_->app();
        EXPECT_EQ(charger.HasBattery(), c.goesIn);
        EXPECT_EQ(charger._battery->activeSelf(), c.goesIn);
        EXPECT_EQ(host_->Held(), c.goesIn ? ItemType::None : c.held) << "the battery left the hand";
        if (!c.goesIn)
            EXPECT_EQ(toasts_->lastMessage(),
                      engine::Localization::Current().GetText("IslandScanner/Interaction/BatteryNeed"));
        else
            EXPECT_TRUE(toasts_->lastMessage().empty());
    }
}

TEST_F(LightningChargerTest, ATakenBatteryKeepsItsMaximumAndIsDischargedWhenEmpty) {
    const struct {
        int32_t capacity, maxCapacity;
        bool strike;
        ItemType comesOut;
        int32_t capacityOut;
    } cases[] = {{0, 3, false, ItemType::IslandScannerSupplyPowerDischarged, 0},
                 {0, 3, true, ItemType::IslandScannerSupplyPower, 3},
                 {0, 0, true, ItemType::IslandScannerSupplyPowerDischarged, 0}};
    // The item that comes out follows the charge, not the strike: a struck 0/3 battery becomes 3/3
    // and turns into the charged item, while a struck 0/0 one fills to its maximum of 0 and stays
    // discharged.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxCapacity) + (c.strike ? " struck" : ""));
        ThunderTargetBaseBuilding& rod = Rod(*host_);
        ThunderChargerBaseBuilding& charger = Charger(*host_, rod.id);
        Use(*host_, charger, ItemType::IslandScannerSupplyPowerDischarged,
            Battery(c.capacity, c.maxCapacity));
        host_->app();
        if (c.strike) rod.OnThunderHit();
        Use(*host_, charger, ItemType::None);
        host_->app();
        EXPECT_FALSE(charger.HasBattery());
        const auto taken = Carried(host_->player(), c.comesOut);
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->data.value_or(""), Battery(c.capacityOut, c.maxCapacity));
        EXPECT_FALSE(host_->saves().SavingData.thunderChargers.back().hasBattery) << "the record follows";
        // Empties the inventory between cases. The first and last hand out the same item type, and
        // Carried returns the first match, which could be the old 0/3 battery instead of the 0/0
        // one.
        for (auto& cell : host_->player().Inventory->AllInventoryCells()) cell->ResetSlotAt(0);
    }
}

TEST_F(LightningChargerTest, AStrikeFillsOnlyTheChargersOnItsRodAndOnlyOnce) {
    ThunderTargetBaseBuilding& struck = Rod(*host_);
    ThunderTargetBaseBuilding& other = Rod(*host_);
    ThunderChargerBaseBuilding& onStruck = Charger(*host_, struck.id);
    ThunderChargerBaseBuilding& onOther = Charger(*host_, other.id);
    // Both rods share one place and the chargers another, so position cannot decide who is filled;
    // the rod id in the record does. This charger has the struck rod but no battery, and the
    // strike must not give it one.
    ThunderChargerBaseBuilding& empty = Charger(*host_, struck.id);
    for (ThunderChargerBaseBuilding* charger : {&onStruck, &onOther}) {
        host_->app();
        charger->AddBattery(Battery(0, 4));
    }
    struck.OnThunderHit();
    EXPECT_EQ(onStruck.BatteryCapacity(), 4);
    EXPECT_EQ(onOther.BatteryCapacity(), 0);
    EXPECT_FALSE(empty.HasBattery());
    // The first record belongs to the first charger built, onStruck: the object already holds 4
    // while its record still says 0.
    EXPECT_EQ(host_->saves().SavingData.thunderChargers.front().batteryCapacity, 0)
        << "the record waits for the next battery move";
    EXPECT_TRUE(struck.isBroken);
    EXPECT_TRUE(struck.brokenModel->activeSelf());
    EXPECT_FALSE(struck.fullModel->activeSelf());
}

TEST_F(LightningChargerTest, AFullInventoryKeepsTheBatteryInTheCharger) {
    ThunderChargerBaseBuilding& charger = Charger(*host_);
    host_->app();
    charger.AddBattery(Battery(2, 2));
    // Planks in slot 0 of each cell leave no place for the battery. The charger must then keep it
    // with its charge of 2, or a failed take would lose it.
    for (auto& cell : host_->player().Inventory->AllInventoryCells())
        cell->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Planks), 100, 1, 1, "");
    Use(*host_, charger, ItemType::Planks);
    host_->app();
    EXPECT_TRUE(charger.HasBattery());
    EXPECT_EQ(charger.BatteryCapacity(), 2);
}

TEST_F(LightningChargerTest, AGuestsBatteryGoesInEverywhereAndTheMastersStateRules) {
    ThunderChargerBaseBuilding& onHost = Charger(*host_);
    ThunderChargerBaseBuilding& onGuest = Charger(*guest_);
    ASSERT_EQ(onHost.id, onGuest.id);
    Use(*guest_, onGuest, ItemType::IslandScannerSupplyPowerDischarged, Battery(0, 3), true);
    for (ThunderChargerBaseBuilding* charger : {&onHost, &onGuest}) {
        SCOPED_TRACE(charger == &onHost ? "host" : "guest");
        EXPECT_TRUE(charger->HasBattery());
        EXPECT_EQ(charger->BatterMaxCapacity(), 3);
    }
    host_->app();
    onHost.FillBatteryEnergy();
    // Sends the host's values to the guest, so it comes after the fill; sent before, it would
    // carry the old charge of 0.
    onHost.UpdateRemoteBuilding();
    StepBoth(5);
    EXPECT_EQ(onGuest.BatteryCapacity(), 3) << "the master's values";
    host_->app();
    // No explicit send follows this time: the claim itself has to reach the guest.
    onHost.ClaimBattery();
    StepBoth(5);
    guest_->app();
    EXPECT_FALSE(onGuest.HasBattery());
    EXPECT_FALSE(onGuest._battery->activeSelf()) << "the replay's model goes";
}

TEST_F(LightningChargerTest, AHostsBatteryGoesInEverywhereAndStaysInTheGuestsCopy) {
    ThunderChargerBaseBuilding& onHost = Charger(*host_);
    ThunderChargerBaseBuilding& onGuest = Charger(*guest_);
    ASSERT_EQ(onHost.id, onGuest.id);
    Use(*host_, onHost, ItemType::IslandScannerSupplyPowerDischarged, Battery(0, 3), true);
    host_->app();
    EXPECT_EQ(host_->Held(), ItemType::None) << "the battery left the host's hand";
    for (ThunderChargerBaseBuilding* charger : {&onHost, &onGuest}) {
        SCOPED_TRACE(charger == &onHost ? "host" : "guest");
        EXPECT_TRUE(charger->HasBattery());
        EXPECT_EQ(charger->BatterMaxCapacity(), 3);
    }
    // An empty hand on a filled charger takes the battery out, so a replay handled like a new use
    // on the guest could undo the insertion it stands for.
    guest_->app();
    EXPECT_TRUE(onGuest._battery->activeSelf()) << "the replayed use does not take it out again";
}

TEST_F(LightningChargerTest, AStateFromAGuestOrOfAnotherShapeIsDropped) {
    ThunderChargerBaseBuilding& charger = Charger(*guest_);
    engine::MessageInfo master;
    master.sender.actorNumber = 1;
    master.sender.isMasterClient = true;
    engine::MessageInfo guest;
    guest.sender.actorNumber = 2;
    const struct {
        const char* name;
        engine::ObjectArray data;
        const engine::MessageInfo* from;
    } cases[] = {{"from a guest", {3, 3, true}, &guest},
                 {"empty", {}, &master},
                 {"two values", {3, 3}, &master},
                 {"a float", {3.0f, 3, true}, &master},
                 {"four values", {3, 3, true, true}, &master}};
    // A state is three values in order: the charge and the maximum as ints, then a bool for the
    // battery's presence. A wrong count, a float in place of an int or a sender other than the
    // master drops the message whole, so the charger still reads 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or the warning from the case before would satisfy the check
        // below.
        guest_->log().ClearCapture();
        charger.RPC_Update(c.data, *c.from);
        EXPECT_FALSE(charger.HasBattery());
        EXPECT_EQ(charger.BatteryCapacity(), 0);
        EXPECT_TRUE(guest_->log().Contains("dropped", engine::LogLevel::Warning));
    }
    // The same charger still accepts a well-formed state from the master after the refusals, and 2
    // of 3 shows that the charge is read from the first value.
    charger.RPC_Update({2, 3, true}, master);
    EXPECT_TRUE(charger.HasBattery());
    EXPECT_EQ(charger.BatteryCapacity(), 2);
}

}  // namespace
}  // namespace devices_test
