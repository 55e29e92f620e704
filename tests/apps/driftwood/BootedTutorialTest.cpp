/*
 * Plays the tutorial in the booted game by pressing its windows' buttons and giving the player the
 * items each stage waits for. A stage moves on when its windows are confirmed or its condition is
 * met, and the quest text follows along. The tests cover the run up to the first floor, continuing
 * from a save, a world with the tutorial off, and single stages entered directly. Stage numbers
 * and window indices are separate series, so neither can be worked out from the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/building/pieces/FloorTutorialLimit.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/DynamicTaskTutorial.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/CraftingWindow.hpp"
#include "game/ui/guided/QuestWindows.hpp"
#include "game/ui/slots/ArtifactSlotUI.hpp"
#include "tests/apps/driftwood/BootedBuilding.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::ItemType;
using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::FloorBaseBuilding;
using Torvane::Building::FloorTutorialLimit;
using Torvane::Building::Enums::BuildItemId;

// A new survival game played through the tutorial's windows, as the player clicks them.
class BootedTutorialTest : public booted_test::BootedGameTest {
protected:
    void SetUp() override {
        BootedGameTest::SetUp();
        // Without this a boot that failed would go on into a new game.
        if (HasFatalFailure()) return;
        PlayNewGame();
    }

    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
    static Torvane::UI::PlayerInventory& Inventory() { return *Player::Instance()->Inventory; }
    static std::string QuestText() { return std::string(Ui().questInfoWindow->textQuest->text()); }

    bool StepWindowOpen(int index) {
        // A window that is not there counts as closed, while an index outside the list throws.
        const auto& window = Tutorial().tutorialWindows.at(static_cast<size_t>(index));
        return window && window->IsOpenWindow();
    }
    // Waits for step window `index` and presses its OK button.
    void ClickOk(int index) {
        // The window may open some frames after the event that calls for it, so it is waited for.
        // The stage in the message tells where the tutorial got stuck.
        ASSERT_TRUE(StepUntil([&] { return StepWindowOpen(index); }, 600))
            << "step window " << index << " at stage " << Tutorial().TutorialStage();
        engine::Transform* ok =
            Tutorial().tutorialWindows.at(static_cast<size_t>(index))->transform().Find("OkButton");
        ASSERT_NE(ok, nullptr);
        // The click event is raised on the window's own button, so a button that lost its handler
        // fails the check that the window has closed.
        ok->gameObject().GetComponent<engine::ui::Button>()->onClick().Raise();
        app().Step();
        EXPECT_FALSE(StepWindowOpen(index));
    }
    bool ReachStage(int32_t stage) {
        // Waits for exactly this stage. One that passes before it is looked at would be missed, so
        // name only stages that stay until the player does something.
        return StepUntil([&] { return Tutorial().TutorialStage() == stage; }, 600);
    }
    void SelectHotbarCellHolding(ItemType item) {
        // The search does not stop at a match: with the item in several cells the last one ends up
        // selected, and with none the selection stays as it was.
        const auto& hotbar = Inventory().hotBar;
        for (size_t i = 0; i < hotbar.size(); ++i)
            if (hotbar[i] && hotbar[i]->IsItemType(item))
                Ui().BottomPanelWindow->SelectSlot(static_cast<int32_t>(i));
        app().Step(3);
    }
    static size_t EnabledLimits() {
        // Counts colliders that are really switched on. Floors of another class, and limits
        // without a collider, add nothing, so zero means the raft's edges are open.
        size_t enabled = 0;
        for (const auto& record : *SaveLoadManager::Instance()->SavingData.floors)
            if (auto* floor = dynamic_cast<FloorBaseBuilding*>(record.baseBuilding.get()))
                for (const auto& limit : floor->tutorialLimites)
                    if (limit && limit->boxCollider && limit->boxCollider->enabled()) ++enabled;
        return enabled;
    }
    // Saved when paused, then the app restarts and continues the slot from its file.
    void SaveRestartAndContinue() {
        GameManager::Instance()->PauseGame();
        app().Step();
        // Objects of the old game are gone after this. A test calls Tutorial(), Inventory() and
        // the like again and keeps no reference across it.
        Restart();
        GameManager::Instance()->ResumeGame();
        ASSERT_TRUE(StepUntil([] { return State() == GameState::InGame; }, 600));
        app().Step(3);
    }
};

TEST_F(BootedTutorialTest, ANewSurvivalGameIsGuidedFromItsFirstWindowToTheFloorAndContinuesAfterARestart) {
    ASSERT_NE(TutorialManager::Instance(), nullptr);
    EXPECT_EQ(Tutorial().TutorialStage(), 1);
    EXPECT_TRUE(StepWindowOpen(0)) << "the first window opens after the intro";
    ClickOk(0);
    // Stage 1 has two windows, and only the second one's confirmation brings stage 2.
    ClickOk(1);
    ASSERT_EQ(Tutorial().TutorialStage(), 2);
    EXPECT_TRUE(IsOpen(Ui().questInfoWindow));
    // What the player already holds is counted, so the expected text does not depend on the items
    // a new game starts with.
    const int32_t planks = Inventory().GetCountAtInventory(ItemType::Planks);
    const int32_t rags = Inventory().GetCountAtInventory(ItemType::Rags);
    // Never below zero: with 5 held of the 3 needed, the text has to say 0 and not -2.
    const auto missing = [](int32_t total, int32_t held) {
        return std::to_string(std::max(0, total - held));
    };
    EXPECT_EQ(QuestText(), "Catch floating debris with the hook: planks " + missing(2, planks) + ", rags " +
                               missing(3, rags) + " to go");
    // Three more rags cover the whole need whatever was held before, while the planks still to
    // gather stay the same.
    Inventory().AddItem(ItemType::Rags, 3, true);
    EXPECT_EQ(QuestText(),
              "Catch floating debris with the hook: planks " + missing(2, planks) + ", rags 0 to go")
        << "the counts follow what is gathered";

    // Gathering, then the hammer crafted in the crafting window the tutorial opens on it.
    Inventory().AddItem(ItemType::Planks, 5, true);
    Inventory().AddItem(ItemType::Scrap, 2, true);
    ASSERT_TRUE(ReachStage(4));
    ClickOk(3);
    ASSERT_EQ(State(), GameState::CraftMenu);
    CraftingWindow& crafting = *Ui().CraftingWindow;
    ASSERT_TRUE(IsOpen(Ui().CraftingWindow));
    // Craft() below is given no recipe, so the selection the tutorial made is what decides that a
    // hammer comes out.
    const auto* selected = Torvane::UI::Slots::FirstSelectedSlot(crafting.craftSlots);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetOutputItemType(), ItemType::Hammer) << "the window opens on the hammer";
    crafting.Craft();
    app().Step();
    ASSERT_TRUE(Inventory().HasInventoryItem(ItemType::Hammer));
    ASSERT_TRUE(ReachStage(5));

    // More materials and ropes, the hammer in hand, then a floor.
    ClickOk(4);
    Inventory().AddItem(ItemType::Planks, 10, true);
    Inventory().AddItem(ItemType::Rags, 2, true);
    Inventory().AddItem(ItemType::Seaweed, 8, true);
    ASSERT_TRUE(ReachStage(6));
    ClickOk(5);
    Inventory().AddItem(ItemType::Rope, 4, true);
    ASSERT_TRUE(ReachStage(7));
    // Leaves the crafting menu by state, as a player closing it would, before the next window is
    // confirmed.
    GameManager::Instance()->ChangeState(GameState::InGame);
    ClickOk(8);
    // Owning the hammer is not enough for stage 9; it has to be the selected hotbar item.
    SelectHotbarCellHolding(ItemType::Hammer);
    ASSERT_TRUE(ReachStage(9));
    ClickOk(9);
    ASSERT_EQ(State(), GameState::BuildingMenu);
    GameManager::Instance()->ChangeState(GameState::InGame);
    BasePoolingBuilding& first = *SaveLoadManager::Instance()->SavingData.floors->front().baseBuilding;
    // The floor's snap points are activated for floors first, then a made-up ray hit on one of
    // them takes the place of the player's aim.
    first.GetComponent<Torvane::Building::BuildTrigger>()->Activate(BuildItemId::Floor, false);
    BaseBuildTriggerCollider& snap = booted_test::SnapFor(first, BuildItemId::Floor);
    engine::RaycastHit hit = booted_test::HitOn(snap);
    snap.HandleBuilding(BuildItemId::Floor, hit, true, Player::Instance());
    // Cleared by the building call itself, as no frame has been stepped in between.
    EXPECT_FALSE(Tutorial().floorWaitBuilding);
    ClickOk(10);
    ASSERT_EQ(Tutorial().TutorialStage(), 10);
    EXPECT_GT(EnabledLimits(), 0u) << "the raft's edges are limited during the tutorial";

    SaveRestartAndContinue();
    EXPECT_EQ(Tutorial().TutorialStage(), 10) << "the slot continues at its stage";
    EXPECT_TRUE(Tutorial().limitFloor);
    // The limiters may need a few frames after loading, so they are polled for, unlike the stage
    // and the flag, which are right at once.
    EXPECT_TRUE(StepUntil([] { return EnabledLimits() > 0; }, 10)) << "the limiters are on again";
    EXPECT_TRUE(StepWindowOpen(11) || StepWindowOpen(12)) << "the stage's introduction shows again";
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedTutorialTest, AWorldSavedWithoutATutorialContinuesWithItOff) {
    ASSERT_TRUE(StepWindowOpen(0));
    // What every world saved before the tutorial ran has in its file.
    Tutorial().SetTutorialStage(-1);
    SaveRestartAndContinue();
    EXPECT_FALSE(Tutorial().IsTutor());
    EXPECT_FALSE(Tutorial().HasOpenedTutorialWindow());
    EXPECT_FALSE(Tutorial().limitFloor);
    // Past the tutorial the recipe cells follow the player's level alone.
    const int32_t level = Player::Instance()->Stats->GetPlayerLevel();
    // The bound is inclusive, so the cell at index CraftingCellUnlockedCount is checked as well.
    for (int32_t i = 0; i <= TutorialManager::CraftingCellUnlockedCount; ++i) {
        const auto& cell = Tutorial().craftingCells.at(static_cast<size_t>(i));
        ASSERT_TRUE(cell);
        // At level 1, for example, a recipe that needs level 1 must be open and one that needs
        // level 3 locked.
        EXPECT_EQ(cell->IsUnlocked(), cell->GetMinLevelRequired() <= level)
            << engine::EnumName(cell->GetOutputItemType());
    }
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedTutorialTest, ReturnOnTheFirstWindowConfirmsTheSecondItOpensInTheSamePress) {
    ASSERT_TRUE(StepWindowOpen(0));
    engine::ScriptedInput::PressKey(engine::KeyCode::Return);
    // The key stays down over both frames. It is pressed once, yet both windows have to close
    // before it is released.
    app().Step(2);
    engine::ScriptedInput::ReleaseKey(engine::KeyCode::Return);
    app().Step();
    EXPECT_FALSE(StepWindowOpen(0));
    EXPECT_FALSE(StepWindowOpen(1));
    EXPECT_EQ(Tutorial().TutorialStage(), 2);
    // A second routine would mean that the first stage's sequence was still running beside the new
    // one.
    EXPECT_EQ(Tutorial().RunningRoutineCount(), 1u) << "sequence 2 waits for the materials";
}

// The welcome windows confirmed, then the tutorial put at `stage` as a loaded world brings it.
class BootedTutorialStageTest : public BootedTutorialTest {
protected:
    void SetUp() override {
        BootedTutorialTest::SetUp();
        // A welcome window that never opened fails inside the base SetUp or ClickOk, and an ASSERT
        // there does not stop this function.
        if (HasFatalFailure()) return;
        ClickOk(0);
        ClickOk(1);
    }
    void EnterStage(int32_t stage) {
        Tutorial().SetTutorialStage(stage);
        // Setting the number does not run the stage; Check() starts the sequence that belongs to
        // it.
        Tutorial().Check();
    }
};

TEST_F(BootedTutorialStageTest, TheQuestTextKeepsFollowingAdditionsWhileItsPanelIsHidden) {
    ASSERT_EQ(Tutorial().TutorialStage(), 2);
    Tutorial()._dynamicTaskTutorial->HideQuestWindow();
    app().Step();
    EXPECT_FALSE(IsOpen(Ui().questInfoWindow));
    // Ten rags exceed the three needed, so the expected count is zero whatever the player held.
    // The panel stays hidden, and only its text is read.
    Inventory().AddItem(ItemType::Rags, 10, true);
    EXPECT_NE(QuestText().find("rags 0 to go"), std::string::npos) << QuestText();
}

TEST_F(BootedTutorialStageTest, StageTwelveEndsOnTheFirstHalfSecondTickAfterItsThreeMarks) {
    EnterStage(12);
    // Cleared after the stage was entered, so its running sequence has to notice the change by
    // itself.
    Tutorial().watermakerWaitWood = false;
    Tutorial().watermakerWaitWater = false;
    Tutorial().watermakerWaitCup = false;
    // 0.45 seconds end just before the first tick at 0.5. The further 0.6 reach 1.05, past that
    // tick with room to spare.
    app().StepSeconds(0.45f);
    EXPECT_EQ(Tutorial().TutorialStage(), 12) << "the marks are seen on a tick";
    app().StepSeconds(0.6f);
    EXPECT_EQ(Tutorial().TutorialStage(), 13);
    EXPECT_TRUE(StepWindowOpen(14));
}

TEST_F(BootedTutorialStageTest, WaterPouredBeforeStageFifteenSkipsItsWindow) {
    // The marks are cleared before the stage is entered, the reverse of the stage twelve test, so
    // nothing is left to wait for when stage 14 starts.
    Tutorial().watermakerWaitCup = false;
    Tutorial().watermakerWaitWood = false;
    Tutorial().watermakerWaitWater = false;
    EnterStage(14);
    app().Step(3);
    EXPECT_FALSE(StepWindowOpen(17));
    EXPECT_EQ(Tutorial().TutorialStage(), 16) << "sequence 15 runs at once";
    EXPECT_EQ(QuestText(), "Wait for the water maker's fresh water, with the hook in hand");
}

TEST_F(BootedTutorialStageTest, CompletingTheTutorialForOnlinePlayCapsTheLevelAtTwentyFive) {
    SmartOfferItemsController& offers = *SmartOfferItemsController::Instance();
    // Every offer counts each event; the first one's count serves.
    const auto completions = [&offers] {
        return offers.smartOffers.Value().front().CountOf(Torvane::Shop::OfferEventType::CompleteTutorial);
    };
    // A baseline, because the counter may not start at zero. The list of offers must not be empty,
    // as its first element is read unchecked.
    const int32_t before = completions();
    CharacterStats& stats = *Player::Instance()->Stats;
    int notified = 0;
    // The callback writes to a local of this test, so it must be unsubscribed before the test
    // returns. The checks in between are EXPECTs, which do not return early past that line.
    CharacterStats::PlayerLevelChanged().Subscribe([&](int32_t) { ++notified; }, this);
    const struct {
        int32_t level;
        int32_t after;
        bool notifies;
    } cases[] = {{26, 25, true}, {24, 24, false}};
    // Level 26 is brought down to 25 and announced; 24 lies under the cap, so it stays and nothing
    // is announced.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Needed in each round, since completing leaves the stage at -1, where a further
        // completion does nothing.
        Tutorial().SetTutorialStage(9);
        stats.SetPlayerLevel(c.level, false);
        // Reset after the level is set, so that a notice from setting it is not taken for one from
        // the cap.
        notified = 0;
        Tutorial().CompleteTutorial();
        EXPECT_EQ(stats.GetPlayerLevel(), c.after);
        EXPECT_EQ(notified > 0, c.notifies);
        EXPECT_EQ(Tutorial().TutorialStage(), -1);
    }
    // One completion for each of the two rounds, whether or not the level was lowered.
    EXPECT_EQ(completions(), before + 2);
    Tutorial().CompleteTutorial();
    EXPECT_EQ(completions(), before + 2) << "off: no offer event";
    CharacterStats::PlayerLevelChanged().UnsubscribeOwner(this);
}

}  // namespace
