#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "content/scenes/GameScenes.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/guided/IntroCutscene.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/weapons/fishing/Cork.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::ItemType;
using Torvane::SceneController;

// The booted game in a new survival world, its hand taking the tools one after another.
class BootedHandToolsTest : public testing_support::AppTest {
protected:
    void StartSurvival() {
        content::RegisterAll(app());
        content::RegisterGameScenes(app());
        app().scenes().LoadScene(content::kBootScene);
        app().Step(20);
        ASSERT_EQ(GameManager::Instance()->gameState(), GameState::MainMenu);
        SaveLoadManager& saves = *SaveLoadManager::Instance();
        saves.SavingData.gameConfig = SurvivalGameConfig();
        SaveLoadManager::SetSlotSave(0);
        saves.ClearAllSavePlayerData();
        SceneController::Instance()->StartNewGameCutscene();
        app().StepSeconds(2.0f);
        SceneController::Instance()->LoadSurvivalFromCutScene();
        app().StepSeconds(2.0f);
        const auto intro = GameManager::Instance()->introCutscene->cutscene;
        app().StepSeconds(static_cast<float>(intro->duration()) + 1.0f);
        ASSERT_EQ(GameManager::Instance()->gameState(), GameState::InGame);
    }
    static Player& Local() { return *Player::Instance(); }
    // The item in the hand's cell, taken out by the arms.
    void TakeOut(ItemType item) {
        Torvane::UI::Slots::SlotModel& cell = *Local().Inventory->hotBar[0];
        cell.SetSlotModelAt(0, static_cast<int32_t>(item), 100, 1, 1, "");
        Local().Inventory->activeSlot->SetActiveSlot(cell, 0);
        app().StepSeconds(2.0f);
    }
};

TEST_F(BootedHandToolsTest, TheHandFishesLightsSpraysAndHoldsTheCompassWithoutAnError) {
    StartSurvival();
    if (HasFatalFailure()) return;

    TakeOut(ItemType::FishingRod);
    FishingRod& rod = *Local().fishingRod;
    ASSERT_TRUE(rod.wasActivate);
    rod.SetupDifficulty();
    rod.SwingFishingRod();
    app().StepSeconds(1.0f);
    EXPECT_TRUE(rod.CorkScript()->isFreeFromRod) << "the float is out";
    rod.CancelFishing();
    app().Step();
    EXPECT_FALSE(rod.CorkScript()->isFreeFromRod);

    TakeOut(ItemType::Flashlight);
    ASSERT_TRUE(Local().flashlight->wasActivate);
    Local().flashlight->ToggleSwitch();
    app().StepSeconds(1.0f);
    EXPECT_TRUE(Local().flashlight->lightObject->activeSelf());
    EXPECT_LT(Local().flashlight->flashLightData.batteryCharge, 100.0f);

    TakeOut(ItemType::Extinguisher);
    ASSERT_TRUE(Local().extinguisher->wasActivate);
    const float fuel = Local().extinguisher->CurrentFuel();
    auto& model = const_cast<Torvane::InputSystem::InputControllerModel&>(
        Torvane::InputSystem::InputController::Instance()->Input());
    model.action = true;
    Local().extinguisher->OnUsing();
    model.action = false;
    EXPECT_LT(Local().extinguisher->CurrentFuel(), fuel);

    TakeOut(ItemType::Compas);
    EXPECT_TRUE(Local().compas->wasActivate);
    EXPECT_TRUE(Local().compas->markers.empty()) << "no markers on the raft";
    app().StepSeconds(1.0f);

    EXPECT_FALSE(log().Contains("", engine::LogLevel::Error));
}

}  // namespace
