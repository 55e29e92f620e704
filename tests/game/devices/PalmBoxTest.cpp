/*
 * Follows a palm box on the host from dirt, seeds and water to a ripe coconut. Growth is read from
 * the palm's animator, wetness is a timer that water or rain refills, and each of the three
 * coconut spots has a size of its own. Tests reach a state either by using items in the needed
 * order or by loading a record that starts with a grown palm. Growth and ripening need a wet box,
 * and with a window open both growth and drying stop.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/palm/Coconut.hpp"
#include "game/devices/palm/CoconutReady.hpp"
#include "game/devices/palm/PalmBoxBaseBuilding.hpp"
#include "game/devices/palm/PalmBoxInteractionObject.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::GameState;
using Torvane::Building::PalmBoxBaseBuilding;

// A palm box on the host, in dry weather, at growing speed Normal.
class PalmBoxTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        // The speed is fixed before the box is built, so every test starts from the same growth
        // setting.
        host_->saves().GameConfig.SpeedGrowing = ::SpeedGrowing::Normal;
        SetRain(false);
        piece_ = static_cast<PalmBoxBaseBuilding&>(
            host_->Built(BuildItemId::PalmBox, engine::Vector3{0.0f, 0.0f, 2.0f}));
    }
    PalmBox& Box() { return *piece_->palmBox; }
    PalmBoxInteractionObject& Use() {
        return *piece_->GetComponentInChildren<PalmBoxInteractionObject>(true);
    }
    // Most items settle within the default second. Watering takes longer, so its callers pass 6
    // seconds to see the box wet.
    void HostUses(ItemType held, float settleSeconds = 1.0f) {
        host_->app();
        UseHolding(*host_, Use(), held, false);
        StepSeconds(settleSeconds);
    }
    // Asks only whether a use would be offered and does not perform it, but the item stays in the
    // host's hand afterwards.
    bool Offered(ItemType held) {
        host_->Hold(held);
        return Use().CanInteract(1.0f, host_->player());
    }
    // Normalized time runs from 0 at the start of the clip to 1 at its end, so 1 means a fully
    // grown palm, as in the records loaded below.
    float GrowTime() { return Box().palmAnim->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    void SetHostState(GameState state) {
        host_->app();
        Torvane::GameManager::Instance()->SetGameState(state);
    }

    engine::Ref<PalmBoxBaseBuilding> piece_;
};

TEST_F(PalmBoxTest, SeedsAndWaterNeedDirtAndAWetBoxTakesNoMoreWater) {
    EXPECT_FALSE(Offered(ItemType::PalmSeeds));
    EXPECT_FALSE(Offered(ItemType::BucketFull));
    EXPECT_TRUE(Offered(ItemType::Dirt));
    HostUses(ItemType::Dirt);
    EXPECT_TRUE(Box().gotDirt);
    EXPECT_FALSE(Offered(ItemType::Dirt));
    EXPECT_FALSE(Offered(ItemType::Stone)) << "nothing is offered for another item";
    HostUses(ItemType::PalmSeeds);
    EXPECT_TRUE(Box().gotSeeds);
    EXPECT_EQ(host_->Held(), ItemType::None);
    HostUses(ItemType::BucketFull, 6.0f);
    EXPECT_TRUE(Box().wet);
    EXPECT_EQ(host_->Held(), ItemType::Bucket);
    EXPECT_FALSE(Offered(ItemType::BucketFull));
}

TEST_F(PalmBoxTest, RainWetsTheBoxEvenUnderARoof) {
    Box().AddDirt();
    host_->app();
    PutRoof(Box().transform().position() + engine::Vector3{0.0f, 2.0f, 0.0f});
    SetRain(true);
    StepSeconds(2.0f);
    EXPECT_TRUE(Box().wet);
    // After two seconds of rain, a box wetted only once at the start would be about 2 seconds
    // below wetnessTime. Staying within 0.5 needs the timer to be refilled all along.
    EXPECT_GT(Box().wetTimer, Box().wetnessTime - 0.5f) << "every rainy frame wets it afresh";
}

TEST_F(PalmBoxTest, WithAWindowOpenTheGrowthAndTheWetnessStandStill) {
    HostUses(ItemType::Dirt);
    HostUses(ItemType::PalmSeeds);
    HostUses(ItemType::BucketFull, 6.0f);
    StepSeconds(5.0f);
    const float grown = GrowTime();
    // Without this, a palm that never grew would pass the standstill checks below.
    ASSERT_GT(grown, 0.0f) << "a wet box grows its palm";
    SetHostState(GameState::InventoryMenu);
    // Both values are read after the window opens and before any step, so they can be compared
    // exactly after the ten seconds.
    const float wetLeft = Box().wetTimer;
    const float paused = GrowTime();
    StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(GrowTime(), paused);
    EXPECT_FLOAT_EQ(Box().wetTimer, wetLeft);
    SetHostState(GameState::InGame);
    StepSeconds(2.0f);
    EXPECT_GT(GrowTime(), paused);
}

TEST_F(PalmBoxTest, ADryLoadedBoxWithAGrownPalmShowsItsCoconutsAtTheirSavedSizesAndGrowsNone) {
    SBIPalmBox record;
    record.id = piece_->id;
    record.dirt = true;
    record.seed = true;
    record.wet = false;
    record.animTime = 1.0f;
    // The three sizes take different paths: 0.02 is kept, 0 leaves the spot hidden, and 0.05 is
    // above maxSize and is cut down to it.
    record.savingNut1Size = 0.02f;
    record.savingNut2Size = 0.0f;
    record.savingNut3Size = 0.05f;
    host_->app();
    piece_->Load(record);
    const auto nuts = Box().Nuts();
    EXPECT_TRUE(nuts[0]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(nuts[0]->GetSize(), 0.02f);
    EXPECT_FALSE(nuts[1]->gameObject().activeSelf()) << "an unstarted spot stays hidden";
    EXPECT_FLOAT_EQ(nuts[2]->GetSize(), nuts[2]->maxSize) << "a saved size is capped";
    StepSeconds(120.0f);
    EXPECT_FLOAT_EQ(nuts[0]->GetSize(), 0.02f);
    EXPECT_FALSE(nuts[1]->gameObject().activeSelf());
    host_->app();
    // The third spot has been at full size for two minutes, yet nothing has dropped, because the
    // box is dry.
    EXPECT_TRUE(engine::FindObjectsOfType<CoconutReady>().empty());
    SBIPalmBox saved;
    piece_->WriteSavingData(saved);
    EXPECT_TRUE(saved.seed);
    EXPECT_FLOAT_EQ(saved.savingNut1Size, 0.02f);
}

TEST_F(PalmBoxTest, AWetGrownPalmDropsARipeCoconutWhenASpotReachesFullSize) {
    SBIPalmBox record;
    record.id = piece_->id;
    record.dirt = record.seed = record.wet = true;
    record.animTime = 1.0f;
    // A minute of wetness is loaded so that the box does not dry out while the test waits for the
    // drop.
    record.savingWetTimer = 60.0f;
    // The size starts just short of full, so the spot ripens within the limit given to StepUntil.
    record.savingNut1Size = 0.0299f;
    host_->app();
    piece_->Load(record);
    ASSERT_TRUE(StepUntil(
        [this] {
            host_->app();
            return !engine::FindObjectsOfType<CoconutReady>().empty();
        },
        150));
    CoconutReady& ripe = *engine::FindObjectsOfType<CoconutReady>().front();
    EXPECT_EQ(ripe.slotModel->GetItemType(), ItemType::Coconut_Closed);
    // The spot may already have grown a little since the drop, so the check allows for a size
    // slightly above zero.
    EXPECT_LT(Box().Nuts()[0]->GetSize(), 0.002f) << "the spot starts over";
}

}  // namespace
}  // namespace devices_test
