/*
 * Checks the light pieces on the host: how torches burn, refuel and meet rain, and how the
 * garland, lamps and candle are switched. Tests either call a piece's own methods or go through
 * Uses, which works its interaction component with an item in the host's hand and then lets half a
 * second pass. Dry weather is the starting state, and the tests that bring rain end it before they
 * build their next torch.
 */
#include <gtest/gtest.h>

#include "game/devices/lights/FloorTorchInteractionObject.hpp"
#include "game/devices/lights/LampBaseBuilding.hpp"
#include "game/devices/lights/SwitchUses.hpp"
#include "game/devices/lights/TorchInteractionObject.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::CandleBaseBuilding;
using Torvane::Building::ChristmasGarlandBaseBuilding;
using Torvane::Building::FloorTourchBaseBuilding;
using Torvane::Building::KeroseneLampBaseBuilding;
using Torvane::Building::LampBaseBuilding;
using Torvane::Building::TorchBaseBuilding;

// Lights built on the host, in dry weather.
class LightsTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        // SetRain acts on the current peer's weather, so the host is selected first.
        host_->app();
        SetRain(false);
    }
    // The cast is unchecked, so Piece must be the class that this type really builds. Each piece
    // lands on the same spot, which is why tests that build torches in a loop remove each one
    // before the next.
    template <class Piece>
    Piece& Build(BuildItemId type) {
        return static_cast<Piece&>(host_->Built(type, engine::Vector3{0.0f, 0.0f, 2.0f}));
    }
    // The component found is dereferenced without a test, so the piece must carry a Use. Lit
    // torches go on burning during the half second at the end, and checks on their timers have to
    // allow for it.
    template <class Use>
    void Uses(engine::Component& piece, ItemType held) {
        host_->app();
        UseHolding(*host_, *piece.GetComponentInChildren<Use>(true), held, false);
        StepSeconds(0.5f);
    }
    // The fat has to go in before the toggle, because an empty torch has nothing to burn.
    FloorTourchBaseBuilding& LitFloorTorch() {
        auto& torch = Build<FloorTourchBaseBuilding>(BuildItemId::TorchFloor);
        torch.UseTorch(FloorTourchBaseBuilding::Use::FillFat);
        torch.UseTorch(FloorTourchBaseBuilding::Use::Toggle);
        return torch;
    }
};

TEST_F(LightsTest, PuttingAFloorTorchOutAndLightingItWithinASecondLeavesOneBurnRoutine) {
    FloorTourchBaseBuilding& torch = LitFloorTorch();
    StepSeconds(0.5f);
    // No frame is stepped between the two toggles, so a burn routine that outlived the first one
    // would run beside the new one. Over 3.05 seconds one routine takes a timer of 100 down to
    // about 97, while two would take it to about 94, below the lower bound.
    torch.UseTorch(FloorTourchBaseBuilding::Use::Toggle);
    EXPECT_FALSE(torch.FireShown());
    torch.UseTorch(FloorTourchBaseBuilding::Use::Toggle);
    const float relit = torch.timer;
    StepSeconds(3.05f);
    EXPECT_GE(torch.timer, relit - 3.0f) << "one second per second, not two";
    EXPECT_LE(torch.timer, relit - 2.0f);
}

TEST_F(LightsTest, OnlyRainHarderThanTheLimitStartsTheFloorTorchsRoofTest) {
    // The roof hangs 2 above the spot where Build puts the torch. The fire survives in both
    // passes, so only doOnce tells whether the roof test ran.
    PutRoof(engine::Vector3{0.0f, 2.0f, 2.0f});
    // The limit itself must not start the test, only a value above it: 0.72 expects false and
    // 0.7201 expects true.
    for (float rainess : {0.72f, 0.7201f}) {
        SCOPED_TRACE(rainess);
        FloorTourchBaseBuilding& torch = LitFloorTorch();
        WeatherManager& weather = *WeatherManager::Instance();
        weather.rainy = true;
        weather.rainess = rainess;
        StepSeconds(1.5f);
        EXPECT_EQ(torch.doOnce, rainess > 0.72f);
        EXPECT_TRUE(torch.isActive) << "under the roof it burns on";
        SetRain(false);
        torch.OnRemove();
    }
}

TEST_F(LightsTest, AFloorTorchTakesFatOnlyWhenEmptyAndTheWallTorchAddsFatWithoutCap) {
    auto& floor = Build<FloorTourchBaseBuilding>(BuildItemId::TorchFloor);
    Uses<FloorTorchInteractionObject>(floor, ItemType::CupFat);
    // Filling does not light the torch, so the timer is still exactly full after the half second
    // in Uses.
    EXPECT_FLOAT_EQ(floor.timer, FloorTourchBaseBuilding::kBurnTime);
    EXPECT_EQ(host_->Held(), ItemType::Cup);
    floor.timer = 100.0f;
    Uses<FloorTorchInteractionObject>(floor, ItemType::CupFat);
    EXPECT_TRUE(floor.isActive) << "a torch with fat is lit instead";
    EXPECT_EQ(host_->Held(), ItemType::CupFat);
    EXPECT_LE(floor.timer, 100.0f);

    auto& wall = Build<TorchBaseBuilding>(BuildItemId::TorchWall);
    Uses<TorchInteractionObject>(wall, ItemType::CupFat);
    Uses<TorchInteractionObject>(wall, ItemType::CupFat);
    // Two cups give twice BURN_TIME, less what burned during the two half-second waits, hence the
    // tolerance of one second.
    EXPECT_NEAR(wall.timer, 2.0f * TorchBaseBuilding::BURN_TIME, 1.0f);
    EXPECT_TRUE(wall.isFireNow);
}

// Four steps make 0.4 seconds. In dry weather 1.0 - 0.4 leaves 0.6, while uncovered rain uses up
// the whole second in that time, 2.5 times as fast.
TEST_F(LightsTest, AWallTorchWithOneSecondOfFatBurnsOutInPointFourSecondsOfUncoveredRain) {
    struct Case {
        bool raining;
        float leftAfter;
    };
    for (const Case& c : {Case{true, 0.0f}, Case{false, 0.6f}}) {
        SCOPED_TRACE(c.raining);
        auto& torch = Build<TorchBaseBuilding>(BuildItemId::TorchWall);
        torch.AddFat();
        torch.timer = 1.0f;
        SetRain(c.raining);
        StepBoth(4);
        EXPECT_NEAR(torch.timer, c.leftAfter, 0.01f);
        // One more step lets the wet torch react to its empty timer; the dry one still has about
        // half a second of fat.
        StepBoth(1);
        EXPECT_EQ(torch.isFireNow, !c.raining);
        EXPECT_EQ(torch.gotFat, !c.raining);
        SetRain(false);
        torch.OnRemove();
    }
}

TEST_F(LightsTest, ThreeGarlandUsesGoThroughOnAndTwoBackToNone) {
    auto& garland = Build<ChristmasGarlandBaseBuilding>(BuildItemId::ChristmasGarland);
    // One garland is kept for all three uses, so the order of the expected values matters. The
    // field, the animator and the record are compared after each use, so none of them can lag
    // behind the others.
    for (GarlandLightType expected : {GarlandLightType::On, GarlandLightType::Two, GarlandLightType::None}) {
        Uses<ChristmasGarlandInteractionObject>(garland, ItemType::None);
        EXPECT_EQ(garland.lightType, expected);
        EXPECT_EQ(garland.animator->GetInteger("Light"), static_cast<int32_t>(expected));
        EXPECT_EQ(host_->saves().SavingData.christmasGarlands.front().lightType, expected);
    }
}

TEST_F(LightsTest, TheKeroseneLampAndTheCandleCannotBeSwitchedWhileTheirUserEats) {
    auto& lamp = Build<KeroseneLampBaseBuilding>(BuildItemId::KeroseneLamp);
    auto& candle = Build<CandleBaseBuilding>(BuildItemId::Candle);
    ArmsAnimator& arms = *host_->player().armsAnimator;
    // The eating pass has to come first. Both lights start off and the blocked use leaves them
    // off, then the second pass turns them on; the other way round they would still be on when off
    // is expected.
    for (bool eating : {true, false}) {
        SCOPED_TRACE(eating);
        arms.EatAnimNow = eating;
        Uses<KeroseneLampInteractionTrigger>(lamp, ItemType::None);
        Uses<CandleInteractionTrigger>(candle, ItemType::None);
        EXPECT_EQ(lamp.IsOn(), !eating);
        EXPECT_EQ(candle.IsOn(), !eating);
        EXPECT_EQ(host_->saves().SavingData.candles.front().isOn, !eating) << "written at the toggle";
    }
}

TEST_F(LightsTest, ABatteryFillsAnEmptyLampAndLeavesItOffUntilTheNextUse) {
    auto& lamp = Build<LampBaseBuilding>(BuildItemId::Lamp);
    Uses<LampInteractionObject>(lamp, ItemType::FlashlightBattery);
    // The lamp is still off after the wait, so none of the new charge has been used and the
    // comparison can be exact.
    EXPECT_FLOAT_EQ(lamp.batteryCharge, lamp.maxBatteryCharage);
    EXPECT_FALSE(lamp.isOn);
    EXPECT_EQ(host_->Held(), ItemType::None) << "the battery went in";
    Uses<LampInteractionObject>(lamp, ItemType::None);
    EXPECT_TRUE(lamp.isOn);
    EXPECT_TRUE(lamp.lightObj->activeSelf());
}

}  // namespace
}  // namespace devices_test
