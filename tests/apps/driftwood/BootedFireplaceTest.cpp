/*
 * Plays one long scenario: a fireplace and a water barrel are built through the building window, a
 * fish is cooked and taken back, then the world is paused, the app replaced and the world resumed
 * from the same data folder. Items reach the fireplace by a direct call to its interaction, so no
 * aiming is involved. Both pieces are looked up again by id after the restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Content.hpp"
#include "engine/core/App.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/fireplace/FireplaceBaseBuilding.hpp"
#include "game/devices/fireplace/FireplaceInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/apps/driftwood/BootedWindowBuilding.hpp"

namespace {

using booted_test::LivePiece;
using Torvane::GameManager;
using Torvane::GameState;
using Torvane::ItemType;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::FireplaceBaseBuilding;
using Torvane::Building::Enums::BuildItemId;

// A fresh survival raft in the booted game, with the script granting what the recipes ask.
class BootedFireplaceTest : public booted_test::BootedWindowBuildingTest {
protected:
    // The second of game time after the use lets its effects settle before the caller checks the
    // fireplace or puts another item in hand.
    void UseFireplaceHolding(FireplaceBaseBuilding& fireplace, ItemType held) {
        Hold(held);
        fireplace.GetComponentInChildren<FireplaceInteractionObject>(true)->Interact(LocalPlayer(), true);
        app().StepSeconds(1.0f);
    }
    // The app ends and a new one boots on the same data folder and continues the saved world.
    void RestartAndContinue() {
        // Reset comes first because make_unique runs before the assignment drops the old pointer;
        // without it two apps would be alive on one data folder.
        app_.reset();
        app_ = std::make_unique<engine::App>(testing_support::TestAppOptions(data_.path()));
        app_->log().SetStderr(false);
        app_->log().StartCapture();
        app_->MakeCurrent();
        // The qualified call runs just the boot to the main menu, not the set-up of the fixtures
        // derived from it.
        BootedGameTest::SetUp();
        if (HasFatalFailure()) return;
        GameManager::Instance()->ResumeGame();
        ASSERT_TRUE(StepUntil([] { return State() == GameState::InGame; }, 200));
    }
};

TEST_F(BootedFireplaceTest, AFirePlaceAndABarrelBuiltFromTheWindowCookAFishAndComeBackAfterARestart) {
    ASSERT_TRUE(Saves().SavingData.floors && !Saves().SavingData.floors->empty()) << "a fresh raft";
    // The check above keeps front() and back() valid; with two or more floors the pieces stand on
    // different ones.
    BasePoolingBuilding& first = *Saves().SavingData.floors->front().baseBuilding;
    BasePoolingBuilding& second = *Saves().SavingData.floors->back().baseBuilding;
    BuildFromWindow(BuildItemId::Fireplace, first);
    if (HasFatalFailure()) return;
    BuildFromWindow(BuildItemId::WaterBarrel, second);
    if (HasFatalFailure()) return;

    auto& fireplace = *dynamic_cast<FireplaceBaseBuilding*>(LivePiece(BuildItemId::Fireplace));
    WeatherManager& weather = *WeatherManager::Instance();
    weather.rainy = false;  // rain would put the fire out
    UseFireplaceHolding(fireplace, ItemType::Planks);
    UseFireplaceHolding(fireplace, ItemType::RawFish);
    ASSERT_TRUE(fireplace.model->CanFired()) << "the plank and the fish make a fire";
    // The remaining time is read once, before stepping: with 10 seconds left, 11 are played.
    app().StepSeconds(fireplace.model->timer + 1.0f);
    ASSERT_EQ(fireplace.model->foodType, ItemType::CookedFish);
    const int32_t cookedBefore = LocalPlayer().Inventory->GetCountAtInventory(ItemType::CookedFish);
    UseFireplaceHolding(fireplace, ItemType::None);
    EXPECT_EQ(LocalPlayer().Inventory->GetCountAtInventory(ItemType::CookedFish), cookedBefore + 1);
    EXPECT_FALSE(fireplace.model->HasFood());

    // The ids are copied as plain numbers because `fireplace` refers to an object of the app that
    // the restart destroys.
    const int32_t fireplaceId = fireplace.id;
    const int32_t barrelId = LivePiece(BuildItemId::WaterBarrel)->id;
    GameManager::Instance()->PauseGame();
    app().Step();
    RestartAndContinue();
    if (HasFatalFailure()) return;
    BasePoolingBuilding* loadedFire = Saves().GetBuildingWithID(fireplaceId);
    BasePoolingBuilding* loadedBarrel = Saves().GetBuildingWithID(barrelId);
    ASSERT_NE(loadedFire, nullptr);
    ASSERT_NE(loadedBarrel, nullptr);
    EXPECT_EQ(loadedFire->buildItemId, BuildItemId::Fireplace);
    EXPECT_EQ(loadedBarrel->buildItemId, BuildItemId::WaterBarrel);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
