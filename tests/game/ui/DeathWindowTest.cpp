/*
 * Covers two windows that decide what the player keeps: the death window and the offer to unlock
 * creative mode. The first group starts from a dead player with planks and follows each way out:
 * by ad, plain respawn, backgrounding or the menu, checking inventory, position and game state.
 * The second group buys or declines the offer around its exact price, then checks the balance, the
 * unlocks and what was saved. Both press the windows' button methods directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Files.hpp"
#include "game/core/GameManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/inventory/BuyCreativeModeWindow.hpp"
#include "game/ui/inventory/DeadWindow.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "game/world/IslandManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"
#include "tests/support/TestAds.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;
using enum Torvane::ItemType;

// A dead local player holding planks, with the death window open.
class DeathWindowTest : public UiTestWorld {
protected:
    // The window is handed to the UI manager before the state changes to Dead, because that change
    // is what opens it. The two frames give it time to do so, and the tests start by relying on an
    // open window.
    DeathWindowTest() {
        saves.SavingData.ResetSave();
        ui.DeadWindow = engine::Ref<DeadWindow>(Window<DeadWindow>("DeadWindow"));
        player.Inventory->AddItemAtSlot(4, static_cast<int32_t>(Planks), 5, 0, 20, false);
        game.ChangeState(GameState::Dead);
        app().Step(2);
    }
    int32_t PlankCount() { return player.Inventory->GetCountAtInventory(Torvane::ItemType::Planks); }
    bool WindowOpen() { return ui.DeadWindow->isOpen(); }

    Player& player = SpawnLocalPlayer();
    SaveLoadManager& saves = engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>();
    Torvane::GameManager& game =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    testing_support::ScriptedAdProvider& ads = testing_support::MakeReadyAds().provider;
};

// Leaving the app while the window waits for a choice counts as giving up the inventory. A running
// ad also sends the game to the background, so the window must tell the two apart; the first half
// pauses during an ad, the second without one.
TEST_F(DeathWindowTest, BackgroundingTheIdleWindowRespawnsWithoutTheInventoryButNotDuringTheAd) {
    ASSERT_TRUE(WindowOpen());
    ui.DeadWindow->adPlacementForRespawnWithItems = testing_support::RewardedPlacement("RespawnWithItems");
    // Runs while the ad is showing. Returning true marks the ad as completed, which earns the
    // respawn with items.
    ads.watch = [this] {
        app().SetPaused(true);  // the ad sends the game to the background
        app().SetPaused(false);
        EXPECT_TRUE(WindowOpen()) << "no respawn while the ad runs";
        EXPECT_EQ(PlankCount(), 5);
        return true;
    };
    ui.DeadWindow->Button_Continue_WithItems();
    testing_support::StepWhileAdShows(app());
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(PlankCount(), 5) << "a completed ad keeps the inventory";
    EXPECT_EQ(game.gameState(), GameState::InGame);

    // Dying again reopens the window with the 5 planks still held, so the loss below is due to the
    // backgrounding alone.
    game.ChangeState(GameState::Dead);
    app().Step(2);
    ASSERT_TRUE(WindowOpen());
    // No frame is stepped after this, so the respawn has to happen within the pause call itself.
    app().SetPaused(true);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(PlankCount(), 0);
    EXPECT_EQ(player.Inventory->GetCountAtInventory(HookWithRope), 1) << "the continue items";
    EXPECT_FLOAT_EQ(player.Stats->currentHealth, 1.0f);
}

TEST_F(DeathWindowTest, WithEndlessResourcesThePlainRespawnKeepsTheInventory) {
    // With endless resources the button that promises nothing keeps the planks as well: 5 before
    // and 5 after.
    saves.GameConfig.StartingResources = StartingResources::Infinity;
    ui.DeadWindow->Button_Continue();
    EXPECT_EQ(PlankCount(), 5);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(game.gameState(), GameState::InGame);
}

TEST_F(DeathWindowTest, TheMenuRemovesTheSlotsFolderAndOpensTheMainMenuEvenWithoutOne) {
    SaveLoadManager::SetSlotSave(3);
    // Writing a file creates folder 3, so there is something to remove. The path below is the
    // parent of the slot's preview image, which lies in the same folder.
    SaveLoadManager::WriteFile("3/saveDataMeta.json", "{}", false, false);
    const engine::files::Path folder =
        engine::files::Path(SaveLoadManager::GetPreviewSlotPath(3, "jpg")).parent_path();
    ASSERT_TRUE(engine::files::DirectoryExists(folder));
    // The first pass deletes the folder, so the second presses the button with nothing left to
    // delete and must still reach the main menu. The player dies again after each pass to reopen
    // the window.
    for (const bool hadFolder : {true, false}) {
        ui.DeadWindow->Button_Menu();
        EXPECT_FALSE(engine::files::DirectoryExists(folder));
        EXPECT_EQ(game.gameState(), GameState::MainMenu) << "with a folder: " << hadFolder;
        EXPECT_FALSE(WindowOpen());
        game.ChangeState(GameState::Dead);
        app().Step(2);
    }
}

TEST_F(DeathWindowTest, OnAnIslandTheRespawnIsAtTheIslandsSpawnPointAndOnTheRaftWhereThePlayerIs) {
    engine::SceneObject::Create("Spawner").AddComponent<PlayerSpawner>();
    auto& islands = engine::SceneObject::Create("Islands").AddComponent<IslandManager>();
    // The island and its spawn point exist in both cases, so only the IsIsland flag decides where
    // the player reappears.
    islands.CurrentIslandData = engine::SceneObject::Create("Island").AddComponent<IslandData>();
    engine::SceneObject& point = engine::SceneObject::Create("PlayerSpawner");
    point.transform().SetPosition({40.0f, 3.0f, -12.0f});
    islands.CurrentIslandData->playerSpawner = point.transform();
    engine::Transform& body = player.fpsController->transform();
    struct Case {
        bool onIsland;
        engine::Vector3 expected;
    };
    const engine::Vector3 before{2.0f, 1.5f, 5.0f};
    for (const Case& c : {Case{false, before}, Case{true, point.transform().position()}}) {
        SCOPED_TRACE(c.onIsland ? "island" : "raft");
        game.IsIsland = c.onIsland;
        // The body is moved back for each case. On the raft it must stay at (2, 1.5, 5); on the
        // island it must jump to (40, 3, -12), which it could not have reached otherwise.
        body.SetPosition(before);
        ASSERT_TRUE(WindowOpen());
        ui.DeadWindow->Button_Continue();
        EXPECT_FALSE(WindowOpen());
        EXPECT_NEAR(body.position().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(body.position().y, c.expected.y, 1e-3f);
        EXPECT_NEAR(body.position().z, c.expected.z, 1e-3f);
        EXPECT_EQ(game.gameState(), GameState::InGame);
        game.ChangeState(GameState::Dead);
        app().Step(2);
    }
}

// The creative offer over the currency and economy stores and the shop.
class CreativeOfferTest : public UiTestWorld {
protected:
    CreativeOfferTest() {
        z_FileSystemManager::Instance()->SetPlayerFolder("Player1");
        ui.shopWindow = engine::Ref<ShopWindow>(Window<ShopWindow>("Shop"));
        // The tests sit on both sides of this price: 500 pearls are just enough, 499 are one
        // short.
        offer.unlockCreative.pricePack = 500;
        offer.OpenWindow();
        app().Step();
    }

    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    z_EconomyManager& economy = engine::SceneObject::Create("Economy").AddComponent<z_EconomyManager>();
    BuyCreativeModeWindow& offer = Window<BuyCreativeModeWindow>("BuyCreativeModeWindow");
};

TEST_F(CreativeOfferTest, ExactlyThePriceUnlocksCreativeModeAndASlotBothSaved) {
    // A balance equal to the price is accepted and leaves 500 - 500 = 0, so the shop is not
    // needed.
    money.AddMoneyPearl(500, false);
    offer.Button_Ok();
    EXPECT_EQ(money.GetMoneyPearl(), 0);
    EXPECT_FALSE(offer.isOpen());
    EXPECT_FALSE(ui.shopWindow->isOpen());
    // New managers hold nothing from the purchase in their own members, so the unlocked mode, the
    // open slot and the empty balance must come from what was saved. This stands in for the next
    // start of the game.
    auto& economyAgain = engine::SceneObject::Create("Economy2").AddComponent<z_EconomyManager>();
    EXPECT_TRUE(economyAgain.model().creativeModeEnabled);
    auto& moneyAgain = engine::SceneObject::Create("Money2").AddComponent<MoneyManager>();
    EXPECT_FALSE(moneyAgain.IsBlockedSlot(1));
    EXPECT_EQ(moneyAgain.GetMoneyPearl(), 0);
}

TEST_F(CreativeOfferTest, TooFewPearlsOpenTheShopsPearlsPageAndDecliningChangesNothing) {
    // One pearl short: the purchase stops before anything is taken and leads to the shop page for
    // pearls, with the balance still 499 and slot 1 still blocked.
    money.AddMoneyPearl(499, false);
    offer.Button_Ok();
    EXPECT_TRUE(ui.shopWindow->isOpen());
    EXPECT_EQ(ui.shopWindow->currentPage, ShopPage::Perls);
    EXPECT_EQ(money.GetMoneyPearl(), 499);
    EXPECT_FALSE(economy.model().creativeModeEnabled);
    EXPECT_TRUE(money.IsBlockedSlot(1));

    // The offer is opened afresh, so the refusal is tested on its own and not as a follow-up to
    // the failed purchase.
    offer.OpenWindow();
    app().Step();
    offer.Button_No();
    EXPECT_EQ(money.GetMoneyPearl(), 499);
    EXPECT_FALSE(economy.model().creativeModeEnabled);
}

}  // namespace
}  // namespace ui_test
