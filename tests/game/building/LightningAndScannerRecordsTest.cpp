/*
 * Checks what a lightning rod, an island scanner and a battery charger bring back from a save.
 * Each test puts its pieces on the fixture's floor, changes the live piece, notes its id, and
 * looks it up by that id after SaveAndReload. Two of the tests call UpdateSaveModel first, with
 * different results: the scanner's running search must come back, while the charger must come back
 * with the charge it had before the strike.
 */
#include <gtest/gtest.h>

#include "game/devices/scanner/IslandScannerBaseBuilding.hpp"
#include "game/devices/thunder/BatteryData.hpp"
#include "game/devices/thunder/ThunderChargerBaseBuilding.hpp"
#include "game/devices/thunder/ThunderTargetBaseBuilding.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::IslandScannerBaseBuilding;
using Torvane::Building::ThunderChargerBaseBuilding;
using Torvane::Building::ThunderTargetBaseBuilding;

class LightningAndScannerRecordsTest : public PiecesOnFloorWorld {};

TEST_F(LightningAndScannerRecordsTest, ABrokenRodStaysBrokenAfterLoading) {
    auto& rod = static_cast<ThunderTargetBaseBuilding&>(OnFloor(BuildItemId::ThunderTarget));
    EXPECT_EQ(world().thunderTargets.back().GetBuildItemId(), BuildItemId::ThunderTarget);
    // The record names the floor the rod stands on as its parent, by id.
    EXPECT_EQ(world().thunderTargets.back().pid, floor_.id);
    rod.OnThunderHit();
    const int32_t id = rod.id;
    SaveAndReload();
    auto* loaded = dynamic_cast<ThunderTargetBaseBuilding*>(LivePiece(id));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->isBroken);
    EXPECT_TRUE(loaded->brokenModel->activeSelf());
    EXPECT_FALSE(loaded->fullModel->activeSelf());
}

TEST_F(LightningAndScannerRecordsTest, AScannerLoadedWhileSearchingGoesOnFromItsSavedTimer) {
    auto& scanner = static_cast<IslandScannerBaseBuilding&>(OnFloor(BuildItemId::IslandScanner));
    // The pair is the charge and the most the battery can hold, so this one has 3 of 4. Putting it
    // in is what sets the search going, and the timer is then moved on by hand to a value that a
    // fresh search would not have.
    scanner.AddBattery(BatteryData::Write(SupplyPowerSaveData{3, 4}));
    scanner.timerFinderIsland = 20.0f;
    const float total = scanner.totalTimeFindIsland;
    const int32_t id = scanner.id;
    saves_.UpdateSaveModel();  // a save's refresh of the live pieces
    SaveAndReload();
    auto* loaded = dynamic_cast<IslandScannerBaseBuilding*>(LivePiece(id));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->currentState, IslandScannerState::Activating);
    EXPECT_TRUE(loaded->hasBattery);
    EXPECT_EQ(loaded->batteryCapacity, 3);
    EXPECT_EQ(loaded->batterMaxCapacity, 4);
    EXPECT_FLOAT_EQ(loaded->totalTimeFindIsland, total);
    // Not an exact match, because the search runs on after loading and the timer may already have
    // passed 20.
    EXPECT_GE(loaded->timerFinderIsland, 20.0f);
    EXPECT_TRUE(loaded->battery->activeSelf());
    EXPECT_FALSE(loaded->batteryPhantom->activeSelf());
}

TEST_F(LightningAndScannerRecordsTest, ASaveKeepsTheChargerRecordOfTheLastBatteryMove) {
    auto& rod = static_cast<ThunderTargetBaseBuilding&>(OnFloor(BuildItemId::ThunderTarget));
    auto& charger = static_cast<ThunderChargerBaseBuilding&>(OnFloor(BuildItemId::ThunderCharger));
    // Links the charger to the rod through its record, in place of the floor it was built on, so
    // that the strike on the rod reaches this charger.
    world().thunderChargers.back().pid = rod.id;
    charger.AddBattery(BatteryData::Write(SupplyPowerSaveData{0, 3}));
    rod.OnThunderHit();
    // The strike fills the live battery from 0 to 3. The record still holds the 0 written when the
    // battery was put in, and the refresh below does not change that, so 0 is what must load.
    ASSERT_EQ(charger.BatteryCapacity(), 3);
    const int32_t id = charger.id;
    saves_.UpdateSaveModel();
    SaveAndReload();
    auto* loaded = dynamic_cast<ThunderChargerBaseBuilding*>(LivePiece(id));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->HasBattery());
    EXPECT_EQ(loaded->BatteryCapacity(), 0) << "the strike had not reached the record";
    EXPECT_EQ(loaded->BatterMaxCapacity(), 3);
}

}  // namespace
}  // namespace building_test
