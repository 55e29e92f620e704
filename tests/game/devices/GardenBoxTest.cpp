/*
 * Checks how a garden box takes dirt, seeds and water, how its crops ripen and are harvested, and
 * how its state reaches the save record and a guest. The first tests drive a single cell with no
 * room around it, feeding it wet time directly. The rest use a box built on the host, mostly
 * through a player's use with an item in hand, followed by enough stepped time for the use to take
 * effect. The order dirt, then seeds or water, runs through them all, as a box without dirt
 * refuses both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/devices/garden/GardenBoxBaseBuilding.hpp"
#include "game/devices/garden/GardenBoxInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Stage = GardenCellStageGrowing;
using Torvane::Building::GardenBoxBaseBuilding;
using Torvane::Building::GardenBoxBigBaseBuilding;

// A cell sown with a crop, at the stage lengths of growing speed Normal.
GardenBoxCell NormalCell(GardenCellType type) {
    GardenBoxCell cell;
    cell.stage0Timer = 120.0f;
    cell.stage1Timer = 240.0f;
    cell.stage2Timer = 240.0f;
    // The lengths are set before sowing, so the crop has its 120, 240 and 240 s, 600 s in all,
    // from the first update.
    cell.OnAddSeeds(type);
    return cell;
}

// Feeds wet time in small steps, as frames would. The float sum of 0.1 s steps drifts slightly, so
// callers check with a tolerance or stay a second clear of a stage's end.
void Grow(GardenBoxCell& cell, float seconds, float step = 0.1f) {
    for (float spent = 0.0f; spent < seconds; spent += step) cell.OnGrowFoodUpdate(step);
}

TEST(GardenBoxCellTest, ACarrotNeedsSixHundredSecondsOfWetTimeAtNormalSpeed) {
    GardenBoxCell cell = NormalCell(GardenCellType::Carrot);
    Grow(cell, 355.0f);
    EXPECT_EQ(cell.model->stageGrowing, Stage::Stage1) << "one watering's 355 s stop in Stage1";
    // Stage0 takes 120 of the 355 s, which leaves 235 s in Stage1. Despite its name the timer
    // therefore holds the time spent in the stage; the time still to go would be 5 s.
    EXPECT_NEAR(cell.model->countDownTimer, 235.0f, 0.5f);
    // Brings the total to 599 s, one second short of ripe, and the next two seconds cross the 600
    // s mark.
    Grow(cell, 599.0f - 355.0f);
    EXPECT_EQ(cell.model->stageGrowing, Stage::Stage2);
    Grow(cell, 2.0f);
    EXPECT_EQ(cell.model->stageGrowing, Stage::StageFinish);
    Grow(cell, 100.0f);
    EXPECT_EQ(cell.model->stageGrowing, Stage::StageFinish) << "a ripe crop stays ripe";
}

TEST(GardenBoxCellTest, AtInstantSpeedEveryWetStepAdvancesOneStage) {
    GardenBoxCell cell;
    // With zero lengths a loop over finished stages could run through them all in one update. The
    // expected list rules that out: the first update enters Stage0 and the fourth reaches
    // StageFinish.
    cell.stage0Timer = cell.stage1Timer = cell.stage2Timer = 0.0f;
    cell.OnAddSeeds(GardenCellType::Wheat);
    const std::vector<Stage> expected{Stage::Stage0, Stage::Stage1, Stage::Stage2, Stage::StageFinish,
                                      Stage::StageFinish};
    for (Stage stage : expected) {
        cell.OnGrowFoodUpdate(0.1f);
        EXPECT_EQ(cell.model->stageGrowing, stage);
    }
}

TEST(GardenBoxCellTest, ACellWithoutSeedsNeverGrowsAndAHarvestLeavesItEmptyAtStage0) {
    GardenBoxCell cell;
    Grow(cell, 10.0f);
    EXPECT_EQ(cell.model->stageGrowing, Stage::None);
    cell = NormalCell(GardenCellType::Pumpkin);
    // One second over the 600 s a crop needs, so the harvest below starts from a ripe cell.
    Grow(cell, 601.0f);
    ASSERT_EQ(cell.model->stageGrowing, Stage::StageFinish);
    cell.OnTakeGrowFood();
    EXPECT_FALSE(cell.model->hasSeeds);
    EXPECT_EQ(cell.model->gardenCellType, GardenCellType::None);
    // A harvested cell is at Stage0 and not back at None, the stage of a cell that was never sown,
    // so emptiness has to be read from hasSeeds or the crop type.
    EXPECT_EQ(cell.model->stageGrowing, Stage::Stage0);
}

// A small garden box on the host, in dry weather, at growing speed Normal.
class GardenBoxTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        // The growing speed is set before the box is built and activated, because the cells take
        // their stage lengths from it.
        host_->saves().GameConfig.SpeedGrowing = ::SpeedGrowing::Normal;
        SetRain(false);
        box_ = static_cast<GardenBoxBaseBuilding&>(
            host_->Built(BuildItemId::GardenBox, engine::Vector3{0.0f, 0.0f, 2.0f}));
        box_->OnActivated();
    }
    GardenBoxController& Box() { return *box_->gardenBoxController; }
    // One second is enough for dirt, seeds and harvests to settle; watering takes longer, and its
    // callers pass 6 s.
    void HostUses(ItemType held, float settleSeconds = 1.0f) {
        host_->app();
        UseHolding(*host_, *box_->GetComponentInChildren<GardenBoxInteractionObject>(true), held, false);
        StepSeconds(settleSeconds);
    }
    int32_t HostHas(ItemType item) {
        host_->app();
        return host_->player().Inventory->GetCountAtInventory(item);
    }
    // Makes a cell ripe without spending wet time. Seeds and crop type are left alone, so the cell
    // must have been sown before.
    void Ripen(size_t cell) {
        Box().cells[cell].model->stageGrowing = Stage::StageFinish;
        Box().cells[cell].model->init = true;
    }

    engine::Ref<GardenBoxBaseBuilding> box_;
};

TEST_F(GardenBoxTest, TheWorldSpeedSetsTheStageLengthsAndTheSmallBoxHasFourCells) {
    ASSERT_EQ(Box().cells.size(), 4u);
    EXPECT_FLOAT_EQ(Box().cells[3].stage0Timer, 120.0f);
    EXPECT_FLOAT_EQ(Box().cells[3].stage2Timer, 240.0f);
    host_->app();
    auto& big = static_cast<GardenBoxBigBaseBuilding&>(
        host_->Built(BuildItemId::GardenBoxBig, engine::Vector3{6.0f, 0.0f, 2.0f}));
    // The big box differs from the small one in its eight cells and in the isBig flag.
    EXPECT_EQ(big.gardenBoxController->cells.size(), 8u);
    EXPECT_TRUE(big.gardenBoxController->isBig);
}

TEST_F(GardenBoxTest, SeedsNeedDirtAndGoToTheFirstEmptyCellUntilTheBoxIsFull) {
    HostUses(ItemType::CarrotSeeds);
    EXPECT_FALSE(Box().cells[0].model->hasSeeds) << "no dirt, no seeds";
    EXPECT_EQ(host_->Held(), ItemType::CarrotSeeds);
    HostUses(ItemType::Dirt);
    EXPECT_TRUE(Box().hasDirt);
    EXPECT_EQ(host_->Held(), ItemType::None) << "the last dirt empties the cell";
    const std::vector<ItemType> seeds{ItemType::CarrotSeeds, ItemType::WheatSeeds, ItemType::RawPotato,
                                      ItemType::PumpkinSeeds};
    const std::vector<GardenCellType> sown{GardenCellType::Carrot, GardenCellType::Wheat,
                                           GardenCellType::Potato, GardenCellType::Pumpkin};
    // Cell 1 is sown by hand to put a gap in the row: carrot goes to cell 0, wheat skips to cell 2
    // and potato takes cell 3, which leaves no room for the pumpkin.
    Box().cells[1].model->hasSeeds = true;
    Box().cells[1].model->gardenCellType = GardenCellType::Cabbage;
    HostUses(seeds[0]);
    HostUses(seeds[1]);
    HostUses(seeds[2]);
    EXPECT_EQ(Box().cells[0].model->gardenCellType, sown[0]);
    EXPECT_EQ(Box().cells[1].model->gardenCellType, GardenCellType::Cabbage) << "a sown cell is skipped";
    EXPECT_EQ(Box().cells[2].model->gardenCellType, sown[1]);
    EXPECT_EQ(Box().cells[3].model->gardenCellType, sown[2]);
    HostUses(seeds[3]);
    EXPECT_EQ(host_->Held(), ItemType::PumpkinSeeds) << "a full box refuses seeds";
}

TEST_F(GardenBoxTest, TheFirstRipeCellInCellOrderIsHarvestedWhateverWasSownFirst) {
    Box().AddDirt();
    for (ItemType seed : {ItemType::CarrotSeeds, ItemType::CabbageSeeds, ItemType::RawPotato}) HostUses(seed);
    // Ripened in reverse, cell 2 before cell 1, so that a harvest by time of ripening would bring
    // potatoes first and fail the cabbage check.
    Ripen(2);
    Ripen(1);
    HostUses(ItemType::None);
    EXPECT_EQ(HostHas(ItemType::Cabbage), 1);
    EXPECT_EQ(Box().cells[1].model->gardenCellType, GardenCellType::None);
    EXPECT_EQ(Box().cells[2].model->stageGrowing, Stage::StageFinish);
    HostUses(ItemType::None);
    const int32_t potatoes = HostHas(ItemType::RawPotato);
    // A potato harvest may give three or four, so both counts pass.
    EXPECT_TRUE(potatoes == 3 || potatoes == 4) << potatoes;
    EXPECT_EQ(Box().cells[0].model->gardenCellType, GardenCellType::Carrot) << "the unripe carrot stays";
}

TEST_F(GardenBoxTest, WateringNeedsDirtAndADryBoxAndLeavesAnEmptyBucket) {
    HostUses(ItemType::BucketFull, 6.0f);
    EXPECT_EQ(host_->Held(), ItemType::BucketFull) << "no dirt, no watering";
    Box().AddDirt();
    HostUses(ItemType::BucketFull, 6.0f);
    // A watering gives 355 s. Were it given at once, six seconds of drying would leave 349, so a
    // value above 350 shows that the water lands more than a second after the use.
    EXPECT_GT(Box().wetTimer, 350.0f);
    EXPECT_EQ(host_->Held(), ItemType::Bucket);
    HostUses(ItemType::BucketFull, 6.0f);
    EXPECT_EQ(host_->Held(), ItemType::BucketFull) << "a wet box is not watered again";
}

TEST_F(GardenBoxTest, RainWetsOnlyAnUncoveredBoxWhichStaysWetFor355SecondsAfter) {
    host_->app();
    auto& covered = static_cast<GardenBoxBaseBuilding&>(
        host_->Built(BuildItemId::GardenBox, engine::Vector3{8.0f, 0.0f, 2.0f}));
    // The roof goes over the second box alone, which stands 8 units away, so both boxes meet the
    // same rain and differ only in cover.
    PutRoof(covered.gardenBoxController->transform().position() + engine::Vector3{0.0f, 2.0f, 0.0f});
    Box().AddDirt();
    // Both boxes get dirt, so that a lack of it cannot be the reason the covered one stays dry.
    covered.gardenBoxController->AddDirt();
    host_->app();
    SetRain(true);
    StepSeconds(30.0f);
    EXPECT_FLOAT_EQ(covered.gardenBoxController->wetTimer, 0.0f);
    EXPECT_GT(Box().wetTimer, 354.0f);
    host_->app();
    SetRain(false);
    // Drying starts from 355 s when the rain ends: after 350 s about 5 are left, and ten more
    // seconds run past zero, where the timer stops.
    StepSeconds(350.0f);
    EXPECT_GT(Box().wetTimer, 0.0f);
    StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(Box().wetTimer, 0.0f);
}

TEST_F(GardenBoxTest, APlantedBoxAsksBeforeRemovalAndAnEmptyOneDoesNot) {
    Box().AddDirt();
    // Dirt alone is not worth a question; only a sown cell makes the box ask.
    EXPECT_FALSE(box_->NeedConfirmDestroy());
    HostUses(ItemType::WheatSeeds);
    EXPECT_TRUE(box_->NeedConfirmDestroy());
}

TEST_F(GardenBoxTest, TheRecordHoldsTheLiveCellsAndAShortRecordLeavesTheRestEmpty) {
    Box().AddDirt();
    HostUses(ItemType::CarrotSeeds);
    host_->app();
    auto* boxes = GardenBoxBaseBuilding::RecordList(false);
    ASSERT_TRUE(boxes && boxes->size() == 1u);
    SBIGardenBox& record = boxes->front();
    record.UpdateSavingData();
    EXPECT_TRUE(record.hasDirt);
    ASSERT_TRUE(record.models && record.models->size() == 4u);
    // Shared pointers compare by address, so this demands the same model object in record and
    // cell, not merely equal contents.
    EXPECT_EQ((*record.models)[0], Box().cells[0].model);

    SBIGardenBox shortRecord;
    shortRecord.hasDirt = true;
    shortRecord.wetTimer = 12.0f;
    auto ripe = std::make_shared<GardenBoxCellModel>();
    ripe->hasSeeds = true;
    ripe->gardenCellType = GardenCellType::Cabbage;
    ripe->stageGrowing = Stage::StageFinish;
    shortRecord.models = std::vector<std::shared_ptr<GardenBoxCellModel>>{ripe};
    // Clearing the log first ensures that the warning found below comes from this load.
    host_->log().ClearCapture();
    // One model for four cells: cell 0 takes the ripe cabbage in place of its carrot, the others
    // end up without seeds, and a warning is logged instead of the load failing.
    Box().LoadModel(shortRecord);
    EXPECT_TRUE(host_->log().Contains("garden box record", engine::LogLevel::Warning));
    EXPECT_EQ(Box().cells[0].model, ripe);
    EXPECT_FALSE(Box().cells[3].model->hasSeeds);
    EXPECT_TRUE(Box().CanTakeGrowFood());
    EXPECT_FLOAT_EQ(Box().wetTimer, 12.0f);
}

TEST_F(GardenBoxTest, AReplayedUseFillsAndSowsTheGuestsCopyOfTheBox) {
    guest_->app();
    auto& guestBox = static_cast<GardenBoxBaseBuilding&>(
        guest_->Built(BuildItemId::GardenBox, engine::Vector3{0.0f, 0.0f, 2.0f}));
    // Host and guest each hold their own box, and the equal id is what lets a use on one find the
    // other.
    ASSERT_EQ(guestBox.id, box_->id);
    for (ItemType held : {ItemType::Dirt, ItemType::RawPotato}) {
        host_->app();
        // The last argument is true here, unlike in HostUses, and the use is then repeated on the
        // guest's box.
        UseHolding(*host_, *box_->GetComponentInChildren<GardenBoxInteractionObject>(true), held, true);
        StepSeconds(1.0f);
    }
    GardenBoxController& copy = *guestBox.gardenBoxController;
    EXPECT_TRUE(copy.hasDirt);
    EXPECT_EQ(copy.cells[0].model->gardenCellType, GardenCellType::Potato);
    // An empty second cell shows that the potato was sown once; a use applied twice would have
    // filled it too.
    EXPECT_FALSE(copy.cells[1].model->hasSeeds);
}

}  // namespace
}  // namespace devices_test
