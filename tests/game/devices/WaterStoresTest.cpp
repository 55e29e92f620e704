/*
 * Tests the devices that store or make water in quantity: a rain collector, a barrel and a big
 * water maker, all used by the host alone. One fixture holds the collector and the barrel, the
 * other the big water maker, and both start without rain so that levels change only when a test
 * wants it. Most tests set the stored water directly, use the device with a chosen item through
 * HostUses, and compare the water left with what the hand holds. Water is counted in the units of
 * timerWater, where a cup is 100.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/bigwatermaker/BigWatermakerBaseBuilding.hpp"
#include "game/devices/bigwatermaker/BigWatermakerInteractionTrigger.hpp"
#include "game/devices/waterbarrel/WaterBarrelBaseBuilding.hpp"
#include "game/devices/waterbarrel/WaterBarrelInteractionObject.hpp"
#include "game/devices/watercollector/WaterCollectorBaseBuilding.hpp"
#include "game/devices/watercollector/WaterCollectorInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::GameState;
using Torvane::Building::BigWatermakerBaseBuilding;
using Torvane::Building::WaterBarrelBaseBuilding;
using Torvane::Building::WaterCollectorBaseBuilding;

// Turns the level objects into a list of flags in their own order, so a whole display can be
// compared in one check.
std::vector<bool> Shown(const std::vector<engine::Ref<engine::SceneObject>>& levels) {
    std::vector<bool> shown;
    for (const auto& level : levels) shown.push_back(level->activeSelf());
    return shown;
}

// A rain collector and a water barrel on the host, far enough apart for their own roofs.
class WaterStoresTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is checked here
        // before the host is used.
        if (HasFatalFailure()) return;
        host_->app();
        SetRain(false);
        collector_ = static_cast<WaterCollectorBaseBuilding&>(
            host_->Built(BuildItemId::WaterCollector, engine::Vector3{0.0f, 0.0f, 2.0f}));
        barrel_ = static_cast<WaterBarrelBaseBuilding&>(
            host_->Built(BuildItemId::WaterBarrel, engine::Vector3{10.0f, 0.0f, 2.0f}));
    }
    // Use picks the interaction component to look for in the piece, so the same helper serves both
    // devices.
    template <class Use>
    void HostUses(BasePoolingBuilding& piece, ItemType held, float settleSeconds = 2.0f) {
        host_->app();
        UseHolding(*host_, *piece.GetComponentInChildren<Use>(true), held, false);
        StepSeconds(settleSeconds);
    }
    // The game state is reached through a global instance, so the host's app is made current
    // first.
    void SetHostState(GameState state) {
        host_->app();
        Torvane::GameManager::Instance()->SetGameState(state);
    }

    engine::Ref<WaterCollectorBaseBuilding> collector_;
    engine::Ref<WaterBarrelBaseBuilding> barrel_;
};

TEST_F(WaterStoresTest, AFullCupPouredIntoABarrelStopsAtTheCapacityAndLeavesAnEmptyCup) {
    // 450 + 100 would be 550, but the barrel holds 500. The surplus is lost and the cup still
    // comes back empty.
    barrel_->timerWater = 450.0f;
    HostUses<WaterBarrelInteractionObject>(*barrel_, ItemType::CupFull);
    EXPECT_FLOAT_EQ(barrel_->timerWater, 500.0f);
    EXPECT_EQ(host_->Held(), ItemType::Cup);
    HostUses<WaterBarrelInteractionObject>(*barrel_, ItemType::CupFull);
    EXPECT_EQ(host_->Held(), ItemType::CupFull) << "a full barrel takes no more";
}

TEST_F(WaterStoresTest, AnEmptyCupOnTheBarrelNeedsACupOfWaterAndFillsFromIt) {
    // One unit short of a cup: the barrel refuses, and the cup stays in the hand.
    barrel_->timerWater = 99.0f;
    HostUses<WaterBarrelInteractionObject>(*barrel_, ItemType::Cup);
    EXPECT_FALSE(barrel_->hasCup);
    EXPECT_EQ(host_->Held(), ItemType::Cup);
    barrel_->timerWater = 100.0f;
    // At exactly 100 the cup is accepted. The 2.5 seconds let it fill, which takes the barrel down
    // to 0.
    HostUses<WaterBarrelInteractionObject>(*barrel_, ItemType::Cup, 2.5f);
    EXPECT_TRUE(barrel_->CanTakeCup());
    EXPECT_FLOAT_EQ(barrel_->timerWater, 0.0f);
    // A filled cup is fetched by a second use with an empty hand, which also frees the place for
    // the next cup.
    HostUses<WaterBarrelInteractionObject>(*barrel_, ItemType::None);
    EXPECT_EQ(host_->Held(), ItemType::CupFull);
    EXPECT_FALSE(barrel_->hasCup);
}

TEST_F(WaterStoresTest, TheCollectorShowsEveryLevelUpToItsWaterAndTheBarrelOnlyTheTopOne) {
    collector_->model->timerWater = 200.0f;
    // The water was set from outside, so the view is refreshed by hand before it is read.
    collector_->model->UpdateViewWaterLevel();
    barrel_->timerWater = 200.0f;
    barrel_->UpdateView();
    // The same 200 units light the first two levels on the collector but only the second on the
    // barrel.
    EXPECT_EQ(Shown(collector_->model->WaterLevelObjects),
              (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(Shown(barrel_->WaterLevelObjects), (std::vector<bool>{false, true, false, false, false}));
}

TEST_F(WaterStoresTest, AScoopTurnsTheCupFullInPlaceAndTakesACupOfWater) {
    collector_->model->timerWater = 150.0f;
    HostUses<WaterCollectorInteractionObject>(*collector_, ItemType::Cup);
    EXPECT_EQ(host_->Held(), ItemType::CupFull);
    EXPECT_FLOAT_EQ(collector_->model->timerWater, 50.0f);
    // 50 units remain after the first scoop (150 - 100), so the second finds less than a cup and
    // changes nothing.
    HostUses<WaterCollectorInteractionObject>(*collector_, ItemType::Cup);
    EXPECT_EQ(host_->Held(), ItemType::Cup) << "less than a cup is left";
}

TEST_F(WaterStoresTest, NeitherFillsAndTheBarrelsCupWaitsOutsideInGameAndTheCheatPanel) {
    barrel_->timerWater = 300.0f;
    // Half a second is enough to set the cup down but not to fill it, so its timer is caught
    // midway.
    HostUses<WaterBarrelInteractionObject>(*barrel_, ItemType::Cup, 0.5f);
    ASSERT_TRUE(barrel_->hasCup);
    host_->app();
    SetRain(true);
    SetHostState(GameState::InventoryMenu);
    // Read after the state change, so the wait below must leave exactly this value.
    const float cupLeft = barrel_->timerFillCup;
    StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(collector_->model->timerWater, 0.0f);
    // The cup's water is still in the barrel while the cup is unfinished.
    EXPECT_FLOAT_EQ(barrel_->timerWater, 300.0f);
    EXPECT_FLOAT_EQ(barrel_->timerFillCup, cupLeft);
    EXPECT_FALSE(barrel_->cupFull);
    // Rain has been on all along, so the change of state alone sets the collector and the cup
    // going again.
    SetHostState(GameState::CheatPanel);
    StepSeconds(3.0f);
    EXPECT_GT(collector_->model->timerWater, 0.0f);
    EXPECT_TRUE(barrel_->cupFull);
}

TEST_F(WaterStoresTest, ARoofOverTheCollectorStopsItsFillingWithinARoofTest) {
    host_->app();
    SetRain(true);
    StepSeconds(3.0f);
    // The collector must have gained water first; otherwise a standstill under the roof would
    // prove nothing.
    const float before = collector_->model->timerWater;
    EXPECT_GT(before, 0.0f);
    host_->app();
    PutRoof(collector_->transform().position() + engine::Vector3{0.0f, 3.0f, 0.0f});
    // The roof is noticed only at the next periodic test, so the collector may go on filling for
    // up to one interval.
    StepSeconds(WaterCollector::kRoofCheckSeconds);
    const float covered = collector_->model->timerWater;
    StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(collector_->model->timerWater, covered);
    // The late gain is at most one interval at the fill speed; the 0.01 allows for rounding.
    EXPECT_LE(covered - before,
              WaterCollector::kRoofCheckSeconds * collector_->model->speedWaterFill + 0.01f);
}

// The question depends on the water held: 99 units are given up without asking, 100 are not.
TEST_F(WaterStoresTest, ACollectorWithACupOfWaterAsksBeforeRemovalAndABarrelNever) {
    collector_->model->timerWater = 99.0f;
    EXPECT_FALSE(collector_->NeedConfirmDestroy());
    collector_->model->timerWater = 100.0f;
    EXPECT_TRUE(collector_->NeedConfirmDestroy());
    // The barrel does not implement the interface at all, so there is nothing to ask, whatever it
    // holds.
    EXPECT_EQ(dynamic_cast<Torvane::Building::IConfirmDestroy*>(barrel_.get()), nullptr);
}

// A four-place big water maker on the host.
class BigWatermakerTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        host_->app();
        SetRain(false);
        piece_ = static_cast<BigWatermakerBaseBuilding&>(
            host_->Built(BuildItemId::BigWatermaker, engine::Vector3{0.0f, 0.0f, 2.0f}));
    }
    void HostUses(ItemType held, float settleSeconds = 2.0f) {
        host_->app();
        UseHolding(*host_, *piece_->GetComponentInChildren<BigWatermakerInteractionTrigger>(true), held,
                   false);
        StepSeconds(settleSeconds);
    }
    BigWatermaker& Model() { return *piece_->WaterMaker; }

    engine::Ref<BigWatermakerBaseBuilding> piece_;
};

TEST_F(BigWatermakerTest, AFullDeviceTakesNoFifthBottleAndOnlyTheLastTakeClearsReady) {
    ASSERT_EQ(Model()._bottles.size(), 4u);
    // One use per bottle, each with its own settle time, until all four places are taken.
    for (int i = 0; i < 4; ++i) HostUses(ItemType::EmptyBottle);
    EXPECT_EQ(Model().BottleCount(), 4);
    HostUses(ItemType::EmptyBottle);
    EXPECT_EQ(Model().BottleCount(), 4);
    EXPECT_EQ(host_->Held(), ItemType::EmptyBottle) << "the fifth bottle stays in hand";
    // The model is called past the interaction, which shows that it keeps the limit of four
    // itself.
    Model().AddBottle();
    EXPECT_EQ(Model().BottleCount(), 4);

    host_->app();
    // The rain starts before the fire is lit and lasts to the end, so the whole burn happens in
    // it.
    SetRain(true);
    HostUses(ItemType::BucketFull, 6.0f);
    HostUses(ItemType::Coal);
    EXPECT_TRUE(Model().CanFired());
    // The use settles for 2 seconds with the fire already burning, hence 240 - 2 = 238, give or
    // take half a second.
    EXPECT_NEAR(Model().fireTimer, 240.0f - 2.0f, 0.5f);
    StepSeconds(240.0f);
    EXPECT_TRUE(Model().IsReady()) << "rain never puts this fire out";

    // Bottles come out one at a time, leaving 3, 2 and 1, and ready must hold as long as one is
    // left.
    for (int left = 3; left >= 1; --left) {
        HostUses(ItemType::None);
        EXPECT_EQ(Model().BottleCount(), left);
        EXPECT_TRUE(Model().IsReady());
    }
    HostUses(ItemType::None);
    EXPECT_EQ(Model().BottleCount(), 0);
    EXPECT_FALSE(Model().IsReady());
}

TEST_F(BigWatermakerTest, APourWhoseDeviceGoesAwayStillGivesTheBucketAndTheControlsBack) {
    host_->Hold(ItemType::BucketFull);
    UseHolding(*host_, *piece_->GetComponentInChildren<BigWatermakerInteractionTrigger>(true),
               ItemType::BucketFull, false);
    // Long enough for the pour to begin and far too short for it to end, so the device vanishes in
    // the middle of it.
    StepSeconds(0.3f);
    host_->app();
    engine::Destroy(piece_->gameObject());
    StepSeconds(6.0f);
    host_->app();
    EXPECT_EQ(host_->Held(), ItemType::Bucket);
    EXPECT_TRUE(host_->player().fpsController->enabled());
    EXPECT_TRUE(host_->player().cameraControll->AllowInputControl());
}

}  // namespace
}  // namespace devices_test
