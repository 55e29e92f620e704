/*
 * Tests two features tied to rewards in the booted game: speeding up a building by watching an ad,
 * and the daily gift. Each test puts the game into the needed state by writing to its models, then
 * acts through the windows and waits for the outcome. Success is measured mainly in the player's
 * inventory, by comparing the count of an item before and after.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/math/VectorMath.hpp"
#include "engine/services/ads/TestAd.hpp"
#include "game/devices/watermaker/WaterMaker.hpp"
#include "game/devices/watermaker/WaterMakerBaseBuilding.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/monetization/MonetizationWindows.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/speedup/ui_BuildingSpeedUpConfirmWindow.hpp"
#include "game/monetization/speedup/ui_BuildingSpeedUpManager.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_DailyBonusManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "tests/apps/driftwood/BootedWindowBuilding.hpp"

namespace {

using engine::services::ads::TestAdAnswer;
using engine::services::ads::TestAdSettings;
using Torvane::ItemType;
using Torvane::Building::WaterMakerBaseBuilding;
using Torvane::Building::Enums::BuildItemId;

// The booted game with the building speed-up switched on by the backend's variables, a water
// maker built from the window beside the player, and rewarded ads that are watched to the end.
class BootedBuildingSpeedUpTest : public booted_test::BootedWindowBuildingTest {
protected:
    // The variable and the ad answer are set before the base SetUp, so they are already in place
    // when the game comes up.
    void SetUp() override {
        RemoteConfig::SetVariables({{"featureBuildingSpeedUp", "1"}});
        TestAdSettings::Get().answer = TestAdAnswer::Reward;
        BootedWindowBuildingTest::SetUp();
    }
    // The player steps up beside the piece, on the side it stood.
    void StepUpTo(const Torvane::Building::BasePoolingBuilding& piece) {
        FirstPersonController& body = *LocalPlayer().fpsController;
        const engine::Vector3 from = body.transform().position();
        const engine::Vector3 at = piece.transform().position();
        // Keeps the direction from the piece to the player but limits the distance to 1. With the
        // piece at x 5 and the player at x 8, the offset 3 becomes 1 and the player lands at x 6.
        // A player who is already closer stays put, and the height is left alone.
        const engine::Vector3 away = engine::ClampMagnitude({from.x - at.x, 0.0f, from.z - at.z}, 1.0f);
        body.WarpToPosition({at.x + away.x, from.y, at.z + away.z});
        app().Step(2);
    }
    static ui_BuildingSpeedUpManager& Badges() {
        return *Ui().gameObject().GetComponentInChildren<ui_BuildingSpeedUpManager>(true);
    }
};

TEST_F(BootedBuildingSpeedUpTest, TheBadgeOfABurningWaterMakerSpeedsItUpForAnAdAndCollectsTheCup) {
    const auto& floors = *Saves().SavingData.floors;
    ASSERT_FALSE(floors.empty());
    BuildFromWindow(BuildItemId::Watermaker, *floors.front().baseBuilding);
    // A fatal failure inside the helper returns only from the helper, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    // The cast gives null both when no piece is found and when it is of another type.
    auto* piece = dynamic_cast<WaterMakerBaseBuilding*>(booted_test::LivePiece(BuildItemId::Watermaker));
    ASSERT_NE(piece, nullptr);
    StepUpTo(*piece);
    WaterMaker& model = *piece->model;
    // Puts the water maker straight into its burning state with the full time still to go, instead
    // of playing through cup, water and wood.
    model.gotCup = model.gotWater = model.gotWood = true;
    model.fireTimer = model.timeForCup;
    model.UpdateView();

    ASSERT_TRUE(Badges().gameObject().activeInHierarchy()) << "the backend's variable switches it on";
    ASSERT_TRUE(StepUntil([] { return !Badges().uiItems.empty(); }, 120))
        << "no badge beside the water maker";
    ui_SpeedUpBuilding& badge = *Badges().uiItems.front();
    badge.OnSpeedUpClicked();
    ui_BuildingSpeedUpConfirmWindow& confirm = *Ui().buildingSpeedUpConfirmWindow;
    ASSERT_TRUE(confirm.gameObject().activeInHierarchy());
    confirm.showAdButton->onClick().Raise();
    // One frame passes first, because the wait below would end at once if the ad were not yet
    // showing.
    app().Step();
    ASSERT_TRUE(StepUntil([] { return !z_AdManager::Instance()->isAnyAdShowing(); }, 600));
    // The badge is refreshed by later frames, so its text is awaited before the model is checked.
    ASSERT_TRUE(StepUntil([&] { return badge.timerText->text() == "Ready"; }, 60));
    EXPECT_TRUE(model.ready);
    EXPECT_FALSE(confirm.gameObject().activeSelf());

    // Taken before collecting, so that cups the player already owns do not matter.
    const int32_t cups = LocalPlayer().Inventory->GetCountAtInventory(ItemType::CupFull);
    badge.OnCollectClicked();
    // The cup may reach the inventory some frames after the tap, hence a wait and not a direct
    // comparison.
    EXPECT_TRUE(StepUntil(
        [&] { return LocalPlayer().Inventory->GetCountAtInventory(ItemType::CupFull) == cups + 1; }, 300));
    EXPECT_EQ(Errors(), "");
}

// The booted game after a first run in a saved world, its daily bonus record seeded with a gift due.
class BootedDailyBonusTest : public booted_test::BootedInGameTest {};

TEST_F(BootedDailyBonusTest, ADueGiftOpensOnEnteringPlayAndTakingItFillsTheInventory) {
    ASSERT_NE(ZudiDuveziviz::Instance(), nullptr);
    DailySaveData& record = z_DailyBonusManager::Instance()->model();
    record.firstStart = false;
    record.currentRewardDay = 2;
    // Thirty hours back, 30 times 3600 seconds, so that more than a day has passed since the last
    // gift.
    record.lastGiftDateTime = StoredLocalDate::From(std::chrono::system_clock::now()).Plus(-30.0 * 3600.0);
    // Both records are saved before the restart, which would otherwise lose the seeded values with
    // the running game.
    z_DailyBonusManager::Instance()->Save();
    ZudiDuveziviz::Instance()->model().isFirstStartApp = false;
    ZudiDuveziviz::Instance()->Save();
    // Has to be switched on before the restart, as it governs the game that comes up next.
    offerDailyBonus = true;
    Restart();
    ASSERT_TRUE(z_DailyBonusManager::Instance()->CanShowDailyWindow());

    // Continue: the menu has loaded the saved world again.
    Ui().MainMenuWindow->CloseWindow();
    Torvane::GameManager::Instance()->ResumeGame();
    DailyBonusWindow& window = *Ui().DailyBonusWindow;
    // The gift window opens by itself during play, so the test only steps the game and reports the
    // state if it never comes.
    ASSERT_TRUE(StepUntil([&] { return window.IsOpenWindow(); }, 4000))
        << "state " << static_cast<int>(State());
    EXPECT_EQ(State(), Torvane::GameState::GiftUser);
    ASSERT_NE(window.ActiveCard(), nullptr);
    const DayBonusUI& card = *window.ActiveCard();
    EXPECT_EQ(card.status, DayBonusStatus::Active);
    int32_t expected = 0;
    ItemType type = ItemType::None;
    // Takes the first reward that is an item and skips other kinds; the type stays None if the
    // card has no item, which the check below turns into a failure.
    for (const auto& reward : card.GetBonus())
        if (const auto* item = dynamic_cast<const Torvane::Island::ItemReward*>(reward.get())) {
            type = item->itemType;
            expected = item->count;
            break;
        }
    ASSERT_NE(type, ItemType::None);
    auto& inventory = *Player::Instance()->Inventory;
    // Read before taking the gift, since the restored world may already hold some of this item.
    const int32_t before = inventory.GetCountAtInventory(type);

    window.Button_TakeBonus();
    app().Step();
    EXPECT_EQ(inventory.GetCountAtInventory(type), before + expected);
    // The seeded day 2 has moved on to 3, so the same gift is not due again.
    EXPECT_EQ(z_DailyBonusManager::Instance()->model().currentRewardDay, 3);
    EXPECT_FALSE(window.IsOpenWindow());
    EXPECT_NE(State(), Torvane::GameState::GiftUser);
}

}  // namespace
