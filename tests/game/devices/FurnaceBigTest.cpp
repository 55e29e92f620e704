/*
 * Runs a big furnace through cooking, fuelling, rain, fat scooping and loading from a saved
 * record, and checks the result after stepped time. The tests act either on the furnace directly
 * or through a player's use with an item in hand, then read the burners and the fire timer. Fire
 * and food run on the same clock and one log is worth 120 s, so most expected numbers are simple
 * sums of logs less seconds passed.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/devices/furnace/FurnaceBigBaseBuilding.hpp"
#include "game/devices/furnace/FurnaceBigInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "tests/game/devices/DeviceUses.hpp"

namespace devices_test {
namespace {

using Torvane::Building::BurnerFurnaceBig;
using Torvane::Building::FurnaceBig;
using Torvane::Building::FurnaceBigBaseBuilding;

// A big furnace built on the host, in dry weather.
class FurnaceBigTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be asked for here before host_ is used.
        if (HasFatalFailure()) return;
        host_->app();
        SetRain(false);
        piece_ = static_cast<FurnaceBigBaseBuilding&>(
            host_->Built(BuildItemId::FurnaceBig, engine::Vector3{0.0f, 0.0f, 2.0f}));
        ASSERT_TRUE(piece_->FurnaceBig);
    }
    FurnaceBig& Furnace() { return *piece_->FurnaceBig; }
    BurnerFurnaceBig& Burner(size_t index) { return *Furnace().BurnerFurnaces.at(index); }
    // Needs a free burner, because the result of GetEmptyBurner is dereferenced at once. Burners
    // fill from index 0 upwards, which lets the tests name a burner by the order of the Cook
    // calls.
    void Cook(ItemType food) { Furnace().AddFood(food, *Furnace().GetEmptyBurner()); }
    void Uses(ItemType held) {
        host_->app();
        // The use goes through the interaction object, as a player's would, so the choice between
        // taking food, adding fuel and scooping fat is made by the game code and not by the test.
        UseHolding(*host_, *piece_->GetComponentInChildren<FurnaceBigInteractionObject>(true), held, false);
        StepSeconds(0.5f);
    }
    int32_t HostHas(ItemType item) {
        host_->app();
        return host_->player().Inventory->GetCountAtInventory(item);
    }

    engine::Ref<FurnaceBigBaseBuilding> piece_;
};

TEST_F(FurnaceBigTest, A120SecondAndA90SecondFoodPutOnTogetherFinishThirtySecondsApart) {
    // Two logs give 240 s of fire, more than the 120 s the shark needs, so running out of fuel
    // cannot be what stops the cooking.
    Furnace().AddWood();
    Furnace().AddWood();
    Cook(ItemType::RawShark);
    Cook(ItemType::RawFish);
    // The checks sit one second either side of each finish: 89 and 91 s around the fish's 90, then
    // 119 and 121 s around the shark's 120.
    StepSeconds(89.0f);
    EXPECT_EQ(Burner(1).GetFoodType(), ItemType::RawFish);
    StepSeconds(2.0f);
    EXPECT_EQ(Burner(1).GetFoodType(), ItemType::CookedFish);
    EXPECT_EQ(Burner(0).GetFoodType(), ItemType::RawShark);
    EXPECT_TRUE(Furnace().HasActiveFire()) << "the fire burns on while the shark is raw";
    StepSeconds(28.0f);
    EXPECT_EQ(Burner(0).GetFoodType(), ItemType::RawShark);
    StepSeconds(2.0f);
    EXPECT_EQ(Burner(0).GetFoodType(), ItemType::CookedShark);
    StepSeconds(0.5f);
    EXPECT_FALSE(Furnace().HasActiveFire()) << "nothing raw is left";
    // The fire goes out with the last raw food, so only about 120 of the 240 s are spent. The
    // tolerance covers the frames around the moment of going out.
    EXPECT_NEAR(Furnace().timerFire, 240.0f - 120.0f, 0.2f) << "the rest of the logs stays";
}

TEST_F(FurnaceBigTest, CookedFoodIsTakenBeforePlanksOrRawFoodInHandGoIn) {
    for (ItemType held : {ItemType::Planks, ItemType::RawFish}) {
        SCOPED_TRACE(engine::EnumName(held));
        // Writing the food type straight into the model gives a cooked fish without fire or fuel,
        // so the timer must still read 0 after the use.
        Burner(0).model->foodType = ItemType::CookedFish;
        // The count is taken anew on each pass, as the fish from the planks pass is still in the
        // inventory during the raw fish pass.
        const int32_t before = HostHas(ItemType::CookedFish);
        Uses(held);
        EXPECT_EQ(HostHas(ItemType::CookedFish), before + 1);
        EXPECT_TRUE(Burner(0).IsEmpty());
        EXPECT_EQ(host_->Held(), held) << "what is in hand stays";
        EXPECT_FLOAT_EQ(Furnace().timerFire, 0.0f);
        EXPECT_TRUE(Burner(1).IsEmpty());
    }
}

TEST_F(FurnaceBigTest, ALogGoesInUpToThreeCountedLogs) {
    struct Case {
        float left;
        float after;
    };
    // Three logs make 360 s, and a log is accepted only if all its 120 s fit: 240 becomes 360 and
    // 100 becomes 220, while 240.5 would reach 360.5 and so stays as it is.
    for (const Case& c : {Case{240.5f, 240.5f}, Case{240.0f, 360.0f}, Case{100.0f, 220.0f}}) {
        SCOPED_TRACE(c.left);
        Furnace().timerFire = c.left;
        Furnace().UpdateWoodsFire();
        host_->app();
        UseHolding(*host_, *piece_->GetComponentInChildren<FurnaceBigInteractionObject>(true),
                   ItemType::Planks, false);
        EXPECT_FLOAT_EQ(Furnace().timerFire, c.after);
    }
}

TEST_F(FurnaceBigTest, UncoveredRainToastsAndBurnsEveryLogInOneFrameAndHissesInTheNextKeepingProgress) {
    // The toast controller has to exist before the rain starts, since its lastMessage is what
    // shows that the toast was sent.
    auto& toasts = engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    Furnace().AddWood();
    Furnace().AddWood();
    Cook(ItemType::RawFish);
    StepSeconds(10.0f);
    ASSERT_TRUE(Furnace().HasActiveFire());
    const float left = Burner(0).GetRemainingTime();
    host_->app();
    SetRain(true);
    // Single steps matter here: the first frame burns the logs and the second clears
    // lastFrameFired, so a longer wait would hide the order.
    host_->app().Step();
    EXPECT_FALSE(toasts.lastMessage().empty()) << "the rain's toast";
    EXPECT_EQ(Furnace().woodCount, 0) << "every log burns in the toast's frame";
    EXPECT_FALSE(Furnace().HasActiveFire());
    EXPECT_TRUE(Furnace().lastFrameFired) << "the hiss waits for the next frame";
    host_->app().Step();
    EXPECT_FALSE(Furnace().lastFrameFired);
    EXPECT_FLOAT_EQ(Furnace().timerFire, 0.0f);
    EXPECT_EQ(Burner(0).GetFoodType(), ItemType::RawFish);
    // Only one frame of 0.1 s is cooked after the reading was taken; the fish stays raw on its
    // burner with the rest of its time kept.
    EXPECT_NEAR(Burner(0).GetRemainingTime(), left - 0.1f, 0.01f) << "the cooking keeps its progress";
}

TEST_F(FurnaceBigTest, FatBeyondTheMostKeptIsLostAndEachCupScoopsOnePortion) {
    // Four sharks fill burners 0 to 3, and finishing them together brings the fat to its limit of
    // three portions.
    for (int burner = 0; burner < 4; ++burner) Cook(ItemType::RawShark);
    Furnace().FinishCooking();
    EXPECT_EQ(Furnace().fatCount, Furnace().maxFatCount);
    ASSERT_EQ(Furnace().maxFatCount, 3);
    for (int cup = 0; cup < 3; ++cup) {
        Uses(ItemType::Cup);
        EXPECT_EQ(host_->Held(), ItemType::CupFat);
    }
    EXPECT_EQ(Furnace().fatCount, 0);
    Uses(ItemType::Cup);
    EXPECT_EQ(host_->Held(), ItemType::Cup) << "no fat is left";
    EXPECT_EQ(Burner(0).GetFoodType(), ItemType::CookedShark) << "a cup never takes the food";
}

TEST_F(FurnaceBigTest, AFurnaceLoadsItsFireFatAndBurnersFromItsRecordAndRefusesMoreBurnersThanItHas) {
    Furnace().AddWood();
    Cook(ItemType::RawShark);
    Furnace().fatCount = 2;
    // Five seconds of burning take both the 120 s log and the 120 s shark to 115 s, so the loaded
    // values differ from those of a freshly filled furnace.
    StepSeconds(5.0f);
    host_->app();
    host_->saves().FurnacesBigUpdate();
    // The record is copied, so the burner list can be extended below for the refusal case after
    // the first load has been checked.
    SBIFurnaceBig record = host_->saves().SavingData.furnacesBig.front();
    ASSERT_EQ(record.id, piece_->id);
    auto& loaded =
        static_cast<FurnaceBigBaseBuilding&>(host_->Built(BuildItemId::FurnaceBig, engine::Vector3{8.0f}));
    record.OnBuildOnLoad(loaded.gameObject());
    FurnaceBig& model = *loaded.FurnaceBig;
    EXPECT_EQ(loaded.id, record.id);
    EXPECT_EQ(model.fatCount, 2);
    EXPECT_NEAR(model.timerFire, 115.0f, 0.3f);
    EXPECT_EQ(model.BurnerFurnaces.at(0)->GetFoodType(), ItemType::RawShark);
    EXPECT_NEAR(model.BurnerFurnaces.at(0)->GetRemainingTime(), 115.0f, 0.3f);
    EXPECT_TRUE(model.HasActiveFire());

    for (int extra = 0; extra < 2; ++extra)
        record.BurnerFurnaceBigModels->push_back(std::make_shared<BurnerFurnaceBigModel>());
    auto& refused =
        static_cast<FurnaceBigBaseBuilding&>(host_->Built(BuildItemId::FurnaceBig, engine::Vector3{14.0f}));
    // A record with more burner models than the furnace has burners must throw, not load the part
    // that fits.
    EXPECT_THROW(record.OnBuildOnLoad(refused.gameObject()), std::exception);
}

}  // namespace
}  // namespace devices_test
