/*
 * Follows an island scanner from inserting a battery through searching and printing to taking the
 * battery out, and checks that a guest's copy keeps up. A charged battery starts a search, a
 * finished search waits for a use that prints one page for one unit of charge, and the next search
 * then starts by itself until the charge is gone. The tests set the search timers directly where
 * the real wait would be long or of unknown length. Every use is followed by a few frames on both
 * sides, so the guest has the new state when it is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/MessageInfo.hpp"
#include "game/devices/scanner/IslandScannerBaseBuilding.hpp"
#include "game/devices/scanner/IslandScannerInteractionObject.hpp"
#include "game/devices/thunder/BatteryData.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::IslandScannerBaseBuilding;
using State = IslandScannerState;

// Builds the data string that a battery item carries in its slot, through the game's own writer,
// so that tests compare against the same format.
std::string Battery(int32_t capacity, int32_t maxCapacity) {
    return BatteryData::Write(SupplyPowerSaveData{capacity, maxCapacity});
}

// A scanner on the host, used by the host's player.
class IslandScannerTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        host_->app();
        scanner_ = static_cast<IslandScannerBaseBuilding&>(
            host_->Built(BuildItemId::IslandScanner, engine::Vector3{0.0f, 1.0f, 0.0f}));
        // Fetched once and kept, since every use in these tests goes through this one object.
        use_ = scanner_->GetComponentInChildren<IslandScannerInteractionObject>(true);
        ASSERT_TRUE(use_);
    }
    void Use(ItemType held, const std::string& data = "") {
        UseHoldingData(*host_, *use_, held, data, false);
        StepBoth(5);
    }
    // The running search ends in the next frame.
    void FinishSearch() {
        host_->app();
        // Leaves 0.01 s of the search, which a single frame passes, whatever length was drawn for
        // it.
        scanner_->timerFinderIsland = scanner_->totalTimeFindIsland - 0.01f;
        StepBoth(1);
    }
    // Counts pages of all three sizes together, because the size of the island found is not set by
    // the test.
    int32_t Pages() {
        host_->app();
        PlayerInventory& inventory = *host_->player().Inventory;
        return inventory.GetCountAtInventory(ItemType::IslandScannerRoutePageSmall) +
               inventory.GetCountAtInventory(ItemType::IslandScannerRoutePageMedium) +
               inventory.GetCountAtInventory(ItemType::IslandScannerRoutePageBig);
    }

    engine::Ref<IslandScannerBaseBuilding> scanner_;
    engine::Ref<IslandScannerInteractionObject> use_;
};

TEST_F(IslandScannerTest, ABatteryOfChargeTwoPrintsTwoPagesThenTheEnergyIsLow) {
    Use(ItemType::IslandScannerSupplyPower, Battery(2, 2));
    ASSERT_EQ(scanner_->currentState, State::Activating);
    // The length of a search lies between 40 and 90 s, so the test checks the range and not a
    // number.
    EXPECT_GE(scanner_->totalTimeFindIsland, 40.0f);
    EXPECT_LE(scanner_->totalTimeFindIsland, 90.0f);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        FinishSearch();
        ASSERT_EQ(scanner_->currentState, State::AwaitPrintRoute);
        Use(ItemType::None);
        // Were this press to count, it would spend a second unit of charge, and the capacity check
        // below would fail.
        Use(ItemType::None);  // a second press while the sheet moves is ignored
        StepSeconds(1.5f);
        EXPECT_EQ(Pages(), page);
        // With a charge of 2 the first page leaves 1 and the second leaves 0. No use is needed
        // between the pages, as the next search is already running when the loop comes round.
        EXPECT_EQ(scanner_->batteryCapacity, 2 - page);
    }
    EXPECT_EQ(scanner_->currentState, State::NotEnergy);
    EXPECT_TRUE(scanner_->screenLowEnergy->activeSelf());
    EXPECT_FALSE(scanner_->screenActive->activeSelf());
    EXPECT_EQ(host_->saves().SavingData.islandScanners.back().batteryCapacity, 0) << "the record follows";

    // With no energy left, an empty-handed use takes the battery out instead of printing.
    Use(ItemType::None);
    // The battery may land in any inventory cell, so all are searched; an empty result lets the
    // assertion below report a missing battery before its data is read.
    const auto taken = [&]() -> std::optional<Torvane::UI::Slots::SlotModel_t> {
        for (const auto& cell : host_->player().Inventory->AllInventoryCells())
            if (const auto held = cell->GetSlotModelAt(0);
                held && held->propID == static_cast<int32_t>(ItemType::IslandScannerSupplyPowerDischarged))
                return held;
        return std::nullopt;
    }();
    ASSERT_TRUE(taken) << "an empty battery comes out discharged";
    // The discharged item keeps its maximum of 2 next to the charge of 0.
    EXPECT_EQ(taken->data.value_or(""), Battery(0, 2));
    EXPECT_EQ(scanner_->currentState, State::Off);
}

TEST_F(IslandScannerTest, ASixtySecondSearchShowsTheBarToFiftyFiveThenTheDetectText) {
    Use(ItemType::IslandScannerSupplyPower, Battery(3, 3));
    host_->app();
    // Replaces the drawn length and restarts the timer, so the times in the table count from here.
    scanner_->totalTimeFindIsland = 60.0f;
    scanner_->timerFinderIsland = 0.0f;
    const struct {
        float until;
        State state;
        bool bar, detect;
    } steps[] = {{54.5f, State::Activating, true, false},
                 {55.5f, State::Activating, false, true},
                 {60.5f, State::AwaitPrintRoute, false, false}};
    float elapsed = 0.0f;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.until);
        // The table holds times since the start, so only the difference is stepped: 54.5, then 1,
        // then 5 s. The first two fall half a second either side of the change at 55 s.
        StepSeconds(step.until - elapsed);
        elapsed = step.until;
        host_->app();
        EXPECT_EQ(scanner_->currentState, step.state);
        EXPECT_EQ(scanner_->findingIslandProgress->gameObject().activeSelf(), step.bar);
        EXPECT_EQ(scanner_->detectIslandText->activeSelf(), step.detect);
    }
    EXPECT_TRUE(scanner_->screenWaitPrint->activeSelf());
    // The timer is already back at zero while the scanner waits for the print.
    EXPECT_FLOAT_EQ(scanner_->timerFinderIsland, 0.0f);
}

TEST_F(IslandScannerTest, UsingItWhileItSearchesShowsNoButtonAndChangesNothing) {
    engine::SceneObject& button = engine::SceneObject::Create("buttonInteract");
    BaseUIManager::Instance()->buttonInteract = button;
    Use(ItemType::IslandScannerSupplyPower, Battery(2, 2));
    // Switched on only after the battery is in, so that finding it off below must be the work of
    // the second use.
    button.SetActive(true);
    Use(ItemType::None);
    EXPECT_FALSE(button.activeSelf());
    // The same empty-handed use takes the battery out when the energy is low, so here it must stay
    // in.
    EXPECT_TRUE(scanner_->hasBattery);
    EXPECT_EQ(scanner_->currentState, State::Activating);
}

TEST_F(IslandScannerTest, ABatteryWithoutChargeStartsNoSearch) {
    const struct {
        const char* name;
        std::string data;
    } cases[] = {{"capacity 0", Battery(0, 3)}, {"empty data", ""}, {"not JSON", "{batteryCapacity"}};
    // Empty and unreadable data count as a charge of 0 and raise no error. Claiming the battery at
    // the end of each pass returns the scanner to Off for the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host_->app();
        scanner_->AddBattery(c.data);
        EXPECT_EQ(scanner_->currentState, State::NotEnergy);
        EXPECT_TRUE(scanner_->screenLowEnergy->activeSelf());
        scanner_->ClaimBattery();
        EXPECT_EQ(scanner_->currentState, State::Off);
        EXPECT_FALSE(scanner_->battery->activeSelf());
    }
}

TEST_F(IslandScannerTest, ARoutePageIsChosenByTheIslandSize) {
    using Size = IslandRouteListData::IslandSize;
    const struct {
        Size size;
        ItemType page;
    } cases[] = {{Size::Small, ItemType::IslandScannerRoutePageSmall},
                 {Size::Medium, ItemType::IslandScannerRoutePageMedium},
                 {Size::Large, ItemType::IslandScannerRoutePageBig},
                 {static_cast<Size>(7), ItemType::IslandScannerRoutePageSmall}};
    for (const auto& c : cases)
        EXPECT_EQ(IslandScannerInteractionObject::GetItemTypeFromSize(c.size), c.page);
}

TEST_F(IslandScannerTest, TheMastersStateAlignsAGuestAndOtherStatesAreDropped) {
    guest_->app();
    auto& onGuest = static_cast<IslandScannerBaseBuilding&>(
        guest_->Built(BuildItemId::IslandScanner, engine::Vector3{0.0f, 1.0f, 0.0f}));
    // State reaches the guest's scanner by id, so both copies must have the same one before
    // anything is sent.
    ASSERT_EQ(onGuest.id, scanner_->id);
    Use(ItemType::IslandScannerSupplyPower, Battery(3, 4));
    guest_->app();
    EXPECT_EQ(onGuest.currentState, State::Activating);
    EXPECT_EQ(onGuest.batteryCapacity, 3);
    // The length is drawn on the host and sent along; a guest drawing its own would show different
    // progress.
    EXPECT_FLOAT_EQ(onGuest.totalTimeFindIsland, scanner_->totalTimeFindIsland);
    EXPECT_TRUE(onGuest.battery->activeSelf());

    engine::MessageInfo master;
    master.sender.isMasterClient = true;
    engine::MessageInfo guest;
    guest.sender.actorNumber = 3;
    const auto state = [](int32_t value) { return engine::NetValue(value); };
    const struct {
        // Each case breaks one rule of a message that is otherwise well formed: the sender is not
        // the master, a value is missing, the state is unknown, or the timer is an int where a
        // float is expected.
        const char* name;
        engine::ObjectArray data;
        const engine::MessageInfo* from;
    } cases[] = {{"from a guest", {1.0f, 0.0f, state(0), 0, 0, false}, &guest},
                 {"five values", {1.0f, 0.0f, state(0), 0, 0}, &master},
                 {"an unknown state", {1.0f, 0.0f, state(9), 0, 0, false}, &master},
                 {"an int timer", {1, 0.0f, state(0), 0, 0, false}, &master}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a warning from the one before cannot satisfy the check.
        guest_->log().ClearCapture();
        onGuest.RPC_Update(c.data, *c.from);
        EXPECT_EQ(onGuest.currentState, State::Activating);
        EXPECT_TRUE(guest_->log().Contains("dropped", engine::LogLevel::Warning));
    }
}

}  // namespace
}  // namespace devices_test
