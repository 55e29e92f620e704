/*
 * Runs a smelter on the host from loading to taking the plate, and checks recipe choice, costs,
 * timing, sounds, loading from a record and the recipe sign. Uses() is the path most tests take:
 * it puts an item in the host player's hand, presses one of the smelter's use points and lets half
 * a second pass. The outcome is then read from the smelter's model and the player's inventory.
 * Some tests swap the recipe store or write the model directly to reach a state quickly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "content/ui/EnvironmentTextsContent.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/devices/smelter/SmelterBaseBuilding.hpp"
#include "game/devices/smelter/SmelterInteractions.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/ui/hud/EnvironmentTextController.hpp"
#include "tests/game/devices/DeviceUses.hpp"
#include "tests/game/devices/FireSounds.hpp"

namespace devices_test {
namespace {

using Torvane::Building::SmelterBaseBuilding;

// The sound event counted when a batch ends.
constexpr std::string_view kHiss = "event:/Environment/env_pshhh";

// A smelter built on the host, whose player holds items in a hotbar cell as in play, so the hand
// counts towards the inventory.
class SmelterTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        host_->app();
        PlayerInventory& inventory = *host_->player().Inventory;
        // Taking front() of an empty hotbar would be undefined, so an empty one ends the setup
        // here.
        ASSERT_FALSE(inventory.hotBar.empty());
        inventory.activeSlot->slotModel = inventory.hotBar.front();
        smelter_ = static_cast<SmelterBaseBuilding&>(
            host_->Built(BuildItemId::Smelter, engine::Vector3{0.0f, 0.0f, 2.0f}));
    }
    SmelterModel& Model() { return *smelter_->smelterModel; }
    // `Use` chooses the use point: fuel, input or output. Every call steps half a second, which
    // also counts towards a batch that is already smelting.
    template <class Use>
    void Uses(ItemType held, int32_t quantity = 1) {
        host_->app();
        host_->Hold(held, quantity);
        smelter_->GetComponentInChildren<Use>(true)->Interact(host_->player(), true);
        StepSeconds(0.5f);
    }
    int32_t HostHas(ItemType item) {
        host_->app();
        return host_->player().Inventory->GetCountAtInventory(item);
    }
    // A batch of the recipe loaded with coal.
    void Load(ItemType input, int32_t count) {
        // Fuel goes in before the input. When Load returns, half a second has already been stepped
        // since the input was put in.
        Uses<SmelterFuelInteraction>(ItemType::Coal);
        Uses<SmelterInputInteraction>(input, count);
    }

    engine::Ref<SmelterBaseBuilding> smelter_;
};

TEST_F(SmelterTest, OfTwoRecipesForOneInputTheFirstWhoseCountThePlayerHoldsIsTaken) {
    auto store = std::make_shared<SmelterReceiptStore>();
    // Both recipes take scrap and differ in count, so the order of the list decides when the
    // player holds enough for either.
    store->receipts = {{ItemType::Scrap, 5, ItemType::CopperPlate, 1},
                       {ItemType::Scrap, 2, ItemType::OrePlate, 1}};
    smelter_->_receiptStore = store;
    struct Case {
        int32_t held;
        int32_t loaded;
    };
    // Holding 6 satisfies both recipes and the first takes 5, leaving 1. Holding 3 is too few for
    // the first, so the second takes 2. Holding 1 fits neither and nothing is taken.
    for (const Case& c : {Case{6, 5}, Case{3, 2}, Case{1, 0}}) {
        SCOPED_TRACE(c.held);
        // Empties the smelter, since a batch left from the previous case would block the next
        // input.
        Model() = SmelterModel{};
        Uses<SmelterInputInteraction>(ItemType::Scrap, c.held);
        EXPECT_EQ(Model().inputCount, c.loaded);
        EXPECT_EQ(Model().inputType, c.loaded ? ItemType::Scrap : ItemType::None);
        EXPECT_EQ(HostHas(ItemType::Scrap), c.held - c.loaded);
    }
}

TEST_F(SmelterTest, UnitsAcrossTheInventoryChooseTheRecipeAndTheBatchCostsItsCount) {
    host_->app();
    // Two scrap in the inventory and one in the hand. Neither is enough alone, so the recipe of
    // three is found only if both are counted.
    host_->player().Inventory->AddItem(ItemType::Scrap, 2, false);
    Uses<SmelterInputInteraction>(ItemType::Scrap, 1);
    EXPECT_EQ(Model().inputType, ItemType::Scrap) << "three scrap in all make the batch";
    EXPECT_EQ(Model().inputCount, 3);
    EXPECT_EQ(HostHas(ItemType::Scrap), 0) << "the hand's shortfall came from the other cells";
}

TEST_F(SmelterTest, ABatchSmeltsIntoOnePlateThatGivesOneUnitAndGrowingExperience) {
    Load(ItemType::Ore, 1);
    ASSERT_TRUE(smelter_->CanFired());
    // The time of a whole batch and a little more, so the end cannot be missed by a frame.
    StepSeconds(smelter_->_totalTimer + 0.5f);
    ASSERT_TRUE(smelter_->IsReady());
    EXPECT_FALSE(Model().hasFuel) << "the fuel is spent";
    EXPECT_EQ(Model().outputType, ItemType::OrePlate);
    EXPECT_TRUE(smelter_->_ironPlate->activeSelf());
    host_->app();
    const CharacterStats& stats = *host_->player().Stats;
    // Experience is summed over levels, because currentExp alone could drop when the gain crosses
    // into a new level. `stats` is a reference, so the same sum taken after the use sees the new
    // values.
    const float experience = stats.currentExp + stats.expToLvl * static_cast<float>(stats.lvl);
    Uses<SmelterOutputInteraction>(ItemType::None);
    EXPECT_EQ(HostHas(ItemType::OrePlate), 1);
    EXPECT_GT(stats.currentExp + stats.expToLvl * static_cast<float>(stats.lvl), experience);
    EXPECT_FALSE(smelter_->IsReady());
    EXPECT_FALSE(smelter_->_ironPlate->activeSelf());
}

TEST_F(SmelterTest, TheEndOfABatchHissesInTwoFramesAndABatchWithoutRecipeLeavesItFree) {
    Load(ItemType::Copper, 1);
    host_->app();
    // Created after loading, so sounds made by putting in the coal and copper are not counted.
    const SoundListener sounds(host_->app());
    host_->log().StartCapture();
    // The recipes are taken away while the batch is already inside, so at its end none matches and
    // no plate can be made.
    smelter_->_receiptStore = std::make_shared<SmelterReceiptStore>();
    // Leaves so little time that the next single step ends the batch.
    Model().timerCooked = 0.05f;
    host_->app().Step();
    EXPECT_EQ(sounds.Started(kHiss), 1);
    EXPECT_FALSE(Model().hasFuel);
    EXPECT_FALSE(smelter_->IsReady()) << "no recipe: no plate";
    EXPECT_EQ(Model().inputType, ItemType::None);
    EXPECT_TRUE(host_->log().Contains("no recipe makes", engine::LogLevel::Warning)) << "a warning";
    // The hiss is expected once more one frame after the end, so the count goes from 1 to 2.
    host_->app().Step();
    EXPECT_EQ(sounds.Started(kHiss), 2) << "the hiss again in the next frame";
    Uses<SmelterInputInteraction>(ItemType::Copper);
    EXPECT_EQ(Model().inputType, ItemType::None) << "no recipe is left to take it";
}

TEST_F(SmelterTest, ALoadedBatchStartsItsFullTimeAgain) {
    Load(ItemType::Ore, 1);
    // Leaves at most two seconds of the batch to go.
    StepSeconds(smelter_->_totalTimer - 2.0f);
    host_->app();
    host_->saves().UpdateSmelters();
    SBISmelter record = host_->saves().SavingData.smelters.front();
    ASSERT_EQ(record.model, smelter_->smelterModel) << "the record holds the live model";
    // The record points to the first smelter's own model. Without a copy the two smelters would
    // share one model, and the loaded one would change the other's batch.
    record.model = std::make_shared<SmelterModel>(*record.model);
    auto& loaded =
        static_cast<SmelterBaseBuilding&>(host_->Built(BuildItemId::Smelter, engine::Vector3{8.0f}));
    record.OnBuildOnLoad(loaded.gameObject());
    // Longer than the batch still needed, so it would be ready by now if the load had kept its
    // progress.
    StepSeconds(3.0f);
    EXPECT_FALSE(loaded.IsReady()) << "the nearly done batch restarted";
    EXPECT_NEAR(loaded.GetRemainingTime(), loaded._totalTimer - 3.0f, 0.3f);
}

TEST_F(SmelterTest, EachUsePointHasItsOwnUseBoxSoAimingAtOneNeverFindsAnother) {
    host_->app();
    std::vector<const InteractionObject*> uses;
    for (const InteractionObject* use : smelter_->GetComponentsInChildren<InteractionObject>(true))
        uses.push_back(use);
    ASSERT_EQ(uses.size(), 4u) << "fuel door, input, output and recipe sign";
    // Starting b after a compares each pair once and no box with itself: four boxes make six
    // pairs.
    for (size_t a = 0; a < uses.size(); ++a)
        for (size_t b = a + 1; b < uses.size(); ++b)
            EXPECT_FALSE(uses[a]->GetComponent<engine::BoxCollider>()->bounds().Intersects(
                uses[b]->GetComponent<engine::BoxCollider>()->bounds()))
                << uses[a]->gameObject().name() << " and " << uses[b]->gameObject().name();
}

TEST_F(SmelterTest, TheRecipeSignShowsTheRecipesToTheLocalAimerOnly) {
    host_->app();
    content::AddEnvironmentTexts(engine::ui::CreateUiObject("Hud"));
    // One frame for the new texts to start before their Instance is used.
    StepBoth(1);
    host_->app();
    EnvironmentTextController& texts = *EnvironmentTextController::Instance();
    auto& sign = *smelter_->GetComponentInChildren<SmelterShowHintInteraction>(true);
    const auto shown = [&] { return texts.SmelterReceiptsText->gameObject().activeSelf(); };

    // False means aiming without pressing. The player is the host's copy of the guest, so this is
    // how the host sees another peer aim at the sign.
    sign.Interact(host_->CopyOf(guest_->player()), false);
    EXPECT_FALSE(shown()) << "another peer's aim shows nothing here";
    // Puts a different label up first, so the last check can show that the sign's text takes its
    // place.
    texts.ShowTime();
    sign.Interact(host_->player(), false);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(texts.CycleTimeUi->gameObject().activeSelf()) << "one label at a time";
}

}  // namespace
}  // namespace devices_test
