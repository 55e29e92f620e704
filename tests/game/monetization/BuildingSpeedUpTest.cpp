/*
 * Tests speeding up a working water maker, from the badge that appears near the player, through
 * the confirmation paid by an ad or by pearls, to the finished cup. The fixture builds the device
 * already burning; a test places it at a distance from the player's eye and then starts the badges
 * with the remote switch on or off. From there the tests press the same buttons as a player and
 * step frames so that badge, confirmation and device can follow. Most of the outcome is read from
 * the water maker itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/monetization/AdFeaturesContent.hpp"
#include "content/scenes/ShopWindowLayout.hpp"
#include "content/shop/ShopContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/watermaker/WaterMaker.hpp"
#include "game/devices/watermaker/WaterMakerInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/speedup/ui_BuildingSpeedUpConfirmWindow.hpp"
#include "game/monetization/speedup/ui_BuildingSpeedUpManager.hpp"
#include "game/monetization/speedup/z_BuildingSpeedUps.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"
#include "tests/support/TestAds.hpp"

namespace monetization_test {
namespace {

using Torvane::GameState;
using Torvane::ItemType;

// A burning water maker near the local player, the badges of the game's interface and its shop.
class BuildingSpeedUpTest : public ui_test::UiTestWorld {
protected:
    BuildingSpeedUpTest() {
        z_FileSystemManager::Instance()->SetPlayerFolder("speedup_player");
        content::SetUpShopPacks(money);
        content::AddShopWindow(ui, canvas());
        content::RegisterSpeedUpTemplates(app());
        player = &SpawnLocalPlayer();
        engine::SceneObject& device = engine::SceneObject::Create("WaterMakerPiece");
        engine::SceneObject& body = engine::SceneObject::Create("WaterMaker");
        body.transform().SetParent(&device.transform());
        waterMaker = &body.AddComponent<WaterMaker>();
        engine::SceneObject& use = engine::SceneObject::Create("Use");
        use.transform().SetParent(&device.transform());
        // Ties the part that the player uses to the same water maker that the tests read.
        use.AddComponent<WaterMakerInteractionObject>().wmScript = *waterMaker;
        // Added once the water maker and its interaction object are in place under the device, so
        // the speed-up part can find them.
        content::AddSpeedUpPart(device);
        speedUp = device.GetComponent<z_WaterMakerSpeedUp>();
        Burn();
        game.SetGameState(GameState::InGame);
        app().Step();
    }
    // Cup, water and wood together, with nothing ready yet, make the device count as working.
    // Taking one away, as some tests do with the wood, makes it idle.
    void Burn() {
        waterMaker->gotCup = waterMaker->gotWater = waterMaker->gotWood = true;
        waterMaker->ready = false;
        waterMaker->fireTimer = 20.0f;
    }
    engine::Vector3 Eye() const { return player->cameraControll->fpsVirtualCamera->transform().position(); }
    // Moves the root of the device, and its children follow. The offset is along one axis only, so
    // the distance to the eye is exactly the number given.
    void PlaceDeviceAt(float distance) {
        speedUp->transform().SetPosition(Eye() + engine::Vector3{distance, 0.0f, 0.0f});
    }
    ui_BuildingSpeedUpManager& StartBadges(bool featureOn) {
        // The switch is set before the badges are created. Off is an empty set, which leaves the
        // feature without its variable.
        RemoteConfig::SetVariables(featureOn ? RemoteVariableSet{{"featureBuildingSpeedUp", "1"}}
                                             : RemoteVariableSet{});
        content::AddSpeedUpBadges(ui, canvas().gameObject(), canvas());
        // The search includes inactive objects, because with the feature off the manager's own
        // object is inactive.
        ui_BuildingSpeedUpManager& manager =
            *canvas().GetComponentInChildren<ui_BuildingSpeedUpManager>(true);
        // Long enough for the manager to look at the distances again; the tests wait the same time
        // after each move.
        StepSeconds(0.5f);
        return manager;
    }
    ui_BuildingSpeedUpConfirmWindow& Confirm() { return *ui.buildingSpeedUpConfirmWindow; }

    // These objects are created in the order of declaration and before the constructor's body,
    // which already uses `money`, `ui` and `game`.
    Torvane::GameManager& game =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    MoneyManager& money = engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    z_EconomyManager& economy = engine::SceneObject::Create("Economy").AddComponent<z_EconomyManager>();
    ShopManager& shop = engine::SceneObject::Create("ShopManager").AddComponent<ShopManager>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    Player* player = nullptr;
    WaterMaker* waterMaker = nullptr;
    z_WaterMakerSpeedUp* speedUp = nullptr;
};

TEST_F(BuildingSpeedUpTest, TheDeviceNamesItselfAndFollowsItsDevice) {
    ASSERT_NE(speedUp, nullptr);
    EXPECT_EQ(speedUp->GetTargetBuildingName(), "WaterMaker");
    EXPECT_EQ(speedUp->GetSpeedUpPrice(), 5);
    EXPECT_EQ(speedUp->state.Value(), z_BuildingSpeedUpState::CanSpeedUp);
    waterMaker->ready = true;
    // The state is refreshed by a frame, not by setting the field.
    app().Step();
    EXPECT_EQ(speedUp->state.Value(), z_BuildingSpeedUpState::CanCollect);
    // A garden speed-up with no garden around it must answer every question with no, zero or None.
    z_GardenBoxSpeedUp& garden = engine::SceneObject::Create("Garden").AddComponent<z_GardenBoxSpeedUp>();
    EXPECT_FALSE(garden.CanSpeedUp());
    EXPECT_FALSE(garden.CanCollect());
    EXPECT_EQ(garden.GetRemainingTime(), 0.0f);
    EXPECT_EQ(garden.GetCollectItemType(), ItemType::None);
}

TEST_F(BuildingSpeedUpTest, WithoutTheRemoteSwitchNoBadgeEverShows) {
    // Well within the range for a badge, so only the switch can be the reason that none shows.
    PlaceDeviceAt(1.0f);
    ui_BuildingSpeedUpManager& manager = StartBadges(false);
    EXPECT_FALSE(manager.gameObject().activeSelf());
    EXPECT_TRUE(manager.uiItems.empty());
}

TEST_F(BuildingSpeedUpTest, ABadgeShowsWithinThreeUnitsAndStaysUntilBeyondFour) {
    PlaceDeviceAt(3.5f);
    ui_BuildingSpeedUpManager& manager = StartBadges(true);
    EXPECT_TRUE(manager.uiItems.empty()) << "3.5 units is too far to show a badge";
    PlaceDeviceAt(2.0f);
    StepSeconds(0.5f);
    ASSERT_EQ(manager.uiItems.size(), 1u);
    // The same 3.5 units that showed no badge at first now keep one, because appearing needs 3 and
    // leaving needs more than 4. The gap keeps a badge steady while the player moves about near
    // the edge.
    PlaceDeviceAt(3.5f);
    StepSeconds(0.5f);
    EXPECT_EQ(manager.uiItems.size(), 1u) << "an existing badge stays within 4 units";
    PlaceDeviceAt(4.5f);
    StepSeconds(0.5f);
    EXPECT_TRUE(manager.uiItems.empty());
    EXPECT_TRUE(manager.visibleBuildings.empty());
}

TEST_F(BuildingSpeedUpTest, AnIslandOrAnIdleDeviceLosesItsBadge) {
    PlaceDeviceAt(1.0f);
    ui_BuildingSpeedUpManager& manager = StartBadges(true);
    ASSERT_EQ(manager.uiItems.size(), 1u);
    // The badge goes while the flag is set and returns after it is cleared, with the device
    // working throughout.
    game.IsIsland = true;
    StepSeconds(0.5f);
    EXPECT_TRUE(manager.uiItems.empty());
    game.IsIsland = false;
    StepSeconds(0.5f);
    ASSERT_EQ(manager.uiItems.size(), 1u);
    waterMaker->gotWood = false;
    StepSeconds(0.5f);
    EXPECT_TRUE(manager.uiItems.empty());
}

TEST_F(BuildingSpeedUpTest, AWatchedAdFinishesTheDeviceAndTheBadgeCollectsTheCup) {
    testing_support::MakeReadyAds();
    PlaceDeviceAt(1.0f);
    ui_BuildingSpeedUpManager& manager = StartBadges(true);
    ASSERT_EQ(manager.uiItems.size(), 1u);
    ui_SpeedUpBuilding& badge = *manager.uiItems.front();
    // The placement must be set before the ad button is pressed, as the confirmation shows its ad
    // through it.
    Confirm().placement = testing_support::RewardedPlacement("BuildingSpeedUp");
    badge.OnSpeedUpClicked();
    ASSERT_TRUE(Confirm().gameObject().activeSelf());
    EXPECT_EQ(Confirm().priceText->text(), "5");
    Confirm().showAdButton->onClick().Raise();
    testing_support::StepWhileAdShows(app());
    // The ad's end reaches the confirmation and the device in this frame; the badge's text follows
    // one frame later.
    app().Step();
    EXPECT_FALSE(Confirm().gameObject().activeSelf());
    EXPECT_TRUE(waterMaker->ready);
    app().Step();
    EXPECT_EQ(badge.timerText->text(), "Ready");
    EXPECT_TRUE(badge.collectButton->gameObject().activeSelf());
    EXPECT_FALSE(badge.speedUpButton->gameObject().activeSelf());

    const int32_t cups = player->Inventory->GetCountAtInventory(ItemType::CupFull);
    badge.OnCollectClicked();
    // The cup does not arrive with the click, so frames are stepped until the count changes, at
    // most 300 so that a lost cup fails instead of hanging.
    for (int frame = 0; frame < 300 && player->Inventory->GetCountAtInventory(ItemType::CupFull) == cups;
         ++frame)
        app().Step();
    EXPECT_EQ(player->Inventory->GetCountAtInventory(ItemType::CupFull), cups + 1);
}

TEST_F(BuildingSpeedUpTest, AStateChangeClosesTheConfirmationAndNothingIsSpedUp) {
    PlaceDeviceAt(1.0f);
    ui_BuildingSpeedUpManager& manager = StartBadges(true);
    ASSERT_EQ(manager.uiItems.size(), 1u);
    manager.uiItems.front()->OnSpeedUpClicked();
    ASSERT_TRUE(Confirm().gameObject().activeSelf());
    game.ChangeState(GameState::InventoryMenu);
    app().Step();
    EXPECT_FALSE(Confirm().gameObject().activeSelf());
    EXPECT_FALSE(waterMaker->ready);
    // Closing this way still counts as an answer, a refusal, so whoever waits for the result is
    // released.
    EXPECT_TRUE(Confirm().hasResult);
    EXPECT_FALSE(Confirm().result);
}

TEST_F(BuildingSpeedUpTest, TooFewPearlsOpenThePearlsPageAndTheConfirmationWaits) {
    PlaceDeviceAt(1.0f);
    ui_BuildingSpeedUpManager& manager = StartBadges(true);
    ASSERT_EQ(manager.uiItems.size(), 1u);
    // The step below needs a balance under the price of 5; with enough pearls the payment would go
    // through and no shop would open.
    ASSERT_LT(money.GetMoneyPearl(), 5);
    manager.uiItems.front()->OnSpeedUpClicked();
    Confirm().payWithPearlsButton->onClick().Raise();
    app().Step();
    EXPECT_TRUE(ui.shopWindow->IsOpenWindow());
    EXPECT_EQ(ui.shopWindow->currentPage, ShopWindow::ShopPage::Perls);
    EXPECT_TRUE(Confirm().gameObject().activeSelf());
    EXPECT_FALSE(waterMaker->ready);

    // The confirmation is still open, so the same button works again: 7 pearls less the price of 5
    // leave 2.
    money.AddMoneyPearl(7, false);
    Confirm().payWithPearlsButton->onClick().Raise();
    app().Step();
    EXPECT_TRUE(waterMaker->ready);
    EXPECT_EQ(money.GetMoneyPearl(), 2);
}

TEST_F(BuildingSpeedUpTest, APaymentForADeviceThatStoppedWorkingRunsNothing) {
    money.AddMoneyPearl(5, false);
    PlaceDeviceAt(1.0f);
    ui_BuildingSpeedUpManager& manager = StartBadges(true);
    ASSERT_EQ(manager.uiItems.size(), 1u);
    manager.uiItems.front()->OnSpeedUpClicked();
    // No frame runs between losing the wood and the payment, so the confirmation is still open and
    // the payment itself has to notice that the device is idle.
    waterMaker->gotWood = false;
    Confirm().payWithPearlsButton->onClick().Raise();
    app().Step();
    EXPECT_FALSE(waterMaker->ready) << "an idle device's done step would make water from nothing";
}

}  // namespace
}  // namespace monetization_test
