/*
 * Drives a tutorial manager inside a small game world and reads back its stage, windows, recipe
 * cells and save record. The constructors build the scene and SetUp then enters play and runs the
 * first frame, so a derived fixture can still change the world between the two. Tests set a stage
 * on the manager, call it or raise the game's static events, and step frames wherever the result
 * needs time to appear. The manager and the save record are two views of the same state, and
 * several tests write through one and read through the other. The last tests turn to helpers
 * around the tutorial: count formatting, quest lookup and the restore panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/DynamicTaskTutorial.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/CraftReceipt.hpp"
#include "game/ui/CursorManager.hpp"
#include "game/ui/guided/QuestRestoreTaskWindow.hpp"
#include "game/ui/guided/TutorialWindows.hpp"
#include "game/ui/slots/ArtifactSlotUI.hpp"
#include "tests/game/core/CoreTestWorld.hpp"

namespace core_test {
namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::UI::Slots::BuildSlotUI;
using Torvane::UI::Slots::CraftSlotUI;

// A tutorial over a fresh world record, with its step windows and the recipe cells of its tables, in a
// scene without sharks.
class TutorialManagerTest : public CoreTestWorld {
protected:
    // Valid indices run from 0 to 26; the tests reach up to window 25, which stage 22 opens.
    static constexpr int kStepWindows = 27;

    // The initialiser of tutorial_ has already created the manager when this body runs, so the
    // body only fills in the record, windows and cells that the first frame will meet.
    TutorialManagerTest() {
        log().SetStderr(false);
        save_.SavingData.ResetSave();
        for (int i = 0; i < kStepWindows; ++i) {
            engine::SceneObject& object = engine::SceneObject::Create("Step" + std::to_string(i));
            tutorial_.tutorialWindows.emplace_back(object.AddComponent<SkipableTutorialWindow>());
        }
        // Both lists start empty so that cell i stands for entry i of its table and the list is
        // exactly as long as the table.
        tutorial_.craftingCells.clear();
        tutorial_.buildingCells.clear();
        for (size_t i = 0; i < TutorialManager::kCraftingCellItems.size(); ++i)
            tutorial_.craftingCells.emplace_back(
                engine::SceneObject::Create("Craft").AddComponent<CraftSlotUI>());
        for (size_t i = 0; i < TutorialManager::kBuildingCellTypes.size(); ++i)
            tutorial_.buildingCells.emplace_back(
                engine::SceneObject::Create("Build").AddComponent<BuildSlotUI>());
    }
    // The first frame runs once the fixture is set up.
    void SetUp() override {
        // The state changes before the step, so the manager's first frame already runs in play.
        // Both come after every constructor of the fixture, including those of derived classes.
        manager_.ChangeState(GameState::InGame);
        app().Step();
    }
    // Returns a step window by its index, while app().Step advances frames. An index past the last
    // window throws instead of reading outside the list.
    SkipableTutorialWindow& Step(size_t i) { return *tutorial_.tutorialWindows.at(i); }
    // Copies the flags into a plain list so that one comparison covers both the number of cells
    // and the state of each, in order.
    template <class Cell>
    static std::vector<bool> Unlocked(const std::vector<engine::Ref<Cell>>& cells) {
        std::vector<bool> unlocked;
        for (const auto& cell : cells) unlocked.push_back(cell->IsUnlocked());
        return unlocked;
    }
    // Hands over the last index of each list, 6 for seven crafting cells and 15 for sixteen
    // building cells. The size is cast before the subtraction, so an empty list would give -1 and
    // not a huge unsigned number.
    void LockAll() {
        tutorial_.ChangeStatusCraftingCells(static_cast<int32_t>(tutorial_.craftingCells.size()) - 1, false);
        tutorial_.ChangeStatusBuildingCells(static_cast<int32_t>(tutorial_.buildingCells.size()) - 1, false);
    }

    // Created while the members are initialised, which is after the base world exists and before
    // the constructor body uses it.
    TutorialManager& tutorial_ = engine::SceneObject::Create("Tutorial").AddComponent<TutorialManager>();
};

// The same in a creative world, its cells locked before the tutorial's first frame.
class CreativeTutorialTest : public TutorialManagerTest {
protected:
    // The base constructor has built the cells by now and no frame has run. Locking them here
    // means that finding them open later can only be the work of the start in creative mode.
    CreativeTutorialTest() {
        manager_.IsCreativeMode = true;
        LockAll();
    }
};

TEST_F(CreativeTutorialTest, EveryCellIsUnlockedWhenTheTutorialStartsInACreativeWorld) {
    EXPECT_EQ(Unlocked(tutorial_.craftingCells), std::vector<bool>(tutorial_.craftingCells.size(), true));
    EXPECT_EQ(Unlocked(tutorial_.buildingCells), std::vector<bool>(tutorial_.buildingCells.size(), true));
    EXPECT_FALSE(tutorial_.IsTutor());
}

TEST_F(TutorialManagerTest, ANewRecordIsOffAndCheckShowsNothing) {
    ASSERT_TRUE(save_.SavingData.tutorialData);
    EXPECT_EQ(tutorial_.TutorialStage(), -1);
    EXPECT_FALSE(tutorial_.IsTutor());
    // The frame after the check gives work that was merely scheduled a chance to show itself.
    tutorial_.Check();
    app().Step();
    EXPECT_FALSE(tutorial_.HasOpenedTutorialWindow());
    // Covers a window that would open later: with no routine running, nothing of that kind is left
    // waiting.
    EXPECT_EQ(tutorial_.RunningRoutineCount(), 0u);
    EXPECT_EQ(save_.SavingData.tutorialData->tutorialStage, -1);
}

TEST_F(TutorialManagerTest, TheStageAndFlagsAreTheLoadedWorldsRecordMadeWhenMissing) {
    // With the record gone, the stage setter has to make a new one before it can store the 9.
    save_.SavingData.tutorialData.reset();
    tutorial_.SetTutorialStage(9);
    ASSERT_TRUE(save_.SavingData.tutorialData) << "made when missing";
    EXPECT_EQ(save_.SavingData.tutorialData->tutorialStage, 9);
    // The two flags are tested in opposite directions: this one is written through the manager and
    // read from the record, the next is written to the record and read through the manager. A
    // private copy in the manager would fail one of them.
    tutorial_.floorWaitBuilding = false;
    EXPECT_FALSE(save_.SavingData.tutorialData->floorWaitBuilding);
    save_.SavingData.tutorialData->watermakerWaitCup = false;
    EXPECT_FALSE(tutorial_.watermakerWaitCup);
}

// The stages kept are -1, which means off, and the ends of the valid range, 1 and 23. Their
// neighbours 0 and 24, and a negative other than -1, all fall back to -1.
TEST_F(TutorialManagerTest, ALoadedStageOutsideTheTutorialEndsItWithAnError) {
    const struct {
        int32_t loaded;
        int32_t kept;
    } cases[] = {{-1, -1}, {1, 1}, {23, 23}, {0, -1}, {24, -1}, {-7, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loaded);
        // The log is emptied for each case, since an error left from an earlier one would satisfy
        // the search below.
        log().ClearCapture();
        tutorial_.SetTutorialStage(c.loaded);
        SaveLoadManager::GameStartedLoaded().Raise(0);
        EXPECT_EQ(tutorial_.TutorialStage(), c.kept);
        // An error is due exactly when the stage was replaced: 24 becomes -1 and is reported, 23
        // stays and is not.
        EXPECT_EQ(log().Contains("is no stage of the tutorial", engine::LogLevel::Error), c.kept != c.loaded);
    }
}

// Growth needs both conditions at once, so the table breaks one at a time: three states other than
// play with stage 2 running, then play with the tutorial off.
TEST_F(TutorialManagerTest, TheStageTimerGrowsOnlyInPlayWhileTheTutorialRuns) {
    const struct {
        GameState state;
        int32_t stage;
        bool grows;
    } cases[] = {{GameState::InGame, 2, true},
                 {GameState::Pause, 2, false},
                 {GameState::DialogWindow, 2, false},
                 {GameState::MainMenu, 2, false},
                 {GameState::InGame, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        tutorial_.SetTutorialStage(c.stage);
        // The cases share one manager, so without this reset the time gathered in the first case
        // would make the later ones look as if they grew.
        tutorial_.SetTutorialStageTimer(0.0f);
        manager_.SetGameState(c.state);
        app().Step(10);
        EXPECT_EQ(tutorial_.TutorialStageTimer() > 0.0f, c.grows);
    }
}

// Only one request is remembered during a pause. The second replaces the first together with its
// callback, so confirming window 1 must add a 1 and never the 0 of the lost request.
TEST_F(TutorialManagerTest, OfTwoWindowsAskedForInAPauseOnlyTheLastOpensAfterItWithItsOwnCallback) {
    std::vector<int> confirmed;
    GameManager::GamePauseChanged().Raise(true);
    tutorial_.OpenTutorWindow(0, [&] { confirmed.push_back(0); });
    tutorial_.OpenTutorWindow(1, [&] { confirmed.push_back(1); });
    EXPECT_FALSE(tutorial_.HasOpenedTutorialWindow()) << "kept back during the pause";
    // The kept window opens while this event is being raised; no frame is stepped before the
    // checks below.
    GameManager::GamePauseChanged().Raise(false);
    EXPECT_FALSE(Step(0).IsOpenWindow());
    ASSERT_TRUE(Step(1).IsOpenWindow());
    Step(1).Button_Ok();
    EXPECT_EQ(confirmed, std::vector<int>{1});
}

// The flag depends on whether the stage was already checked before. Stage 4 is checked twice with
// a pause in between, so its second check turns the flag on; stage 5 is new, so its first check
// turns it off again.
TEST_F(TutorialManagerTest, TheSameStageAfterAPauseSkipsItsIntroductionAndTheFirstCheckShowsIt) {
    tutorial_.SetTutorialStage(4);
    tutorial_.Check();
    EXPECT_FALSE(tutorial_.isShowingLaterCurrentTutor) << "the first check after a start";
    GameManager::GamePauseChanged().Raise(true);
    tutorial_.Check();
    GameManager::GamePauseChanged().Raise(false);
    EXPECT_TRUE(tutorial_.isShowingLaterCurrentTutor);
    tutorial_.SetTutorialStage(5);
    tutorial_.Check();
    EXPECT_FALSE(tutorial_.isShowingLaterCurrentTutor) << "a new stage shows its introduction";
}

TEST_F(TutorialManagerTest, ContinueAndTutorSkipOpenOnlyTheCellsAFinishedTutorialLeavesOpen) {
    // Six of the seven crafting cells and the first two of the sixteen building cells are expected
    // open. Comparing the full lists also catches a cell opened by mistake.
    const std::vector<bool> craft = {true, true, true, true, true, true, false};
    std::vector<bool> build(16, false);
    build[0] = build[1] = true;
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "TutorSkip" : "Continue");
        // The first pass leaves cells open, so they are locked again or the second pass would
        // prove nothing.
        LockAll();
        tutorial_.SetTutorialStage(9);
        // Set to something other than None so that clearing it can be seen. Both calls open the
        // same cells, but only TutorSkip ends the tutorial: Continue leaves stage 9 and the item
        // as they were.
        tutorial_.tutorialItem = Torvane::ItemType::Rope;
        skip ? tutorial_.TutorSkip() : tutorial_.Continue();
        EXPECT_EQ(Unlocked(tutorial_.craftingCells), craft);
        EXPECT_EQ(Unlocked(tutorial_.buildingCells), build);
        EXPECT_EQ(tutorial_.TutorialStage(), skip ? -1 : 9);
        EXPECT_EQ(tutorial_.tutorialItem, skip ? Torvane::ItemType::None : Torvane::ItemType::Rope);
    }
}

// The timer serves as the sign that an offer was made, since it moves only then. The call after
// 100 seconds leaves it alone; the one after 201 seconds in total is past the 200 second delay and
// moves it on.
TEST_F(TutorialManagerTest, TheCreativeOfferIsDrawnAtMostOncePer200Seconds) {
    tutorial_.ShowInAppPopup();
    const float next = tutorial_.showInAppAdPopupTimer;
    EXPECT_GE(next, TutorialManager::showInAppAdPopupDelay);
    app().StepSeconds(100.0f);
    tutorial_.ShowInAppPopup();
    EXPECT_EQ(tutorial_.showInAppAdPopupTimer, next) << "too soon";
    app().StepSeconds(101.0f);
    tutorial_.ShowInAppPopup();
    EXPECT_GT(tutorial_.showInAppAdPopupTimer, next);
}

TEST_F(TutorialManagerTest, ConfirmingAStepWindowClosesItBeforeItsActionWhichRunsOnce) {
    int runs = 0;
    // Starts as true so that an action that never runs, or runs while the window is still open,
    // fails the last check.
    bool openDuringAction = true;
    Step(0).OpenWindow([&] {
        ++runs;
        openDuringAction = Step(0).IsOpenWindow();
    });
    Step(0).Button_Ok();
    // The second press meets a closed window and must not run the action again.
    Step(0).Button_Ok();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(openDuringAction);
}

TEST_F(TutorialManagerTest, TheCursorComesBackOnlyOnceNoStepWindowIsOpen) {
    CursorManager& cursor = engine::SceneObject::Create("Cursor").AddComponent<CursorManager>();
    // The cursor is locked before the windows open, so that there is a lock to give up and later
    // to get back.
    cursor.SetCursorLock(true);
    Step(0).OpenWindow([] {});
    Step(1).OpenWindow([] {});
    EXPECT_FALSE(cursor.IsCursorLock());
    Step(0).Button_Ok();
    // The lock is read after two frames, which leaves time for a return that does not happen
    // within the press itself.
    app().Step(2);
    EXPECT_FALSE(cursor.IsCursorLock()) << "a step window is still open";
    Step(1).Button_Ok();
    app().Step(2);
    EXPECT_TRUE(cursor.IsCursorLock());
}

// Both kinds of window can be open over the game, but only a step window counts in
// HasOpenedTutorialWindow. The torch help still moves the game into the dialog state, and closing
// it returns the game to play.
TEST_F(TutorialManagerTest, TheCraftingAndBuildingWindowsTellAStepWindowFromTheTorchHelp) {
    engine::SceneObject& torch = engine::SceneObject::Create("Torch");
    tutorial_.floorTorchTutor = torch.AddComponent<TutorialWindow>();
    tutorial_.OpenFloorTorchTutorial();
    EXPECT_TRUE(tutorial_.floorTorchTutor->IsOpenWindow());
    EXPECT_EQ(manager_.gameState(), GameState::DialogWindow);
    EXPECT_FALSE(tutorial_.HasOpenedTutorialWindow()) << "the torch help is no step window";
    tutorial_.floorTorchTutor->CloseWindow();
    EXPECT_EQ(manager_.gameState(), GameState::InGame);
    Step(2).OpenWindow([] {});
    EXPECT_TRUE(tutorial_.HasOpenedTutorialWindow());
}

// The stage advances to 23 before anyone confirms, while sharkMeetUp stays set until the button is
// pressed. Confirming then clears the flag and must not advance the stage a second time.
TEST_F(TutorialManagerTest, StageTwentyTwoWithoutASharkOpensItsWindowAndMovesOnAtOnce) {
    tutorial_.SetTutorialStage(22);
    tutorial_.Check();
    app().Step(2);
    // Window index and stage number differ: stage 22 shows window 25.
    EXPECT_TRUE(Step(25).IsOpenWindow());
    EXPECT_EQ(tutorial_.TutorialStage(), 23);
    EXPECT_TRUE(tutorial_.sharkMeetUp) << "until the window is confirmed";
    Step(25).Button_Ok();
    EXPECT_FALSE(tutorial_.sharkMeetUp);
    EXPECT_EQ(tutorial_.TutorialStage(), 23);
}

// Needs no world, as the formatting works on its arguments alone. With one count for three
// placeholders, {0} takes the 1 while {1} and {2} become 0, so no braces reach the player.
TEST(DynamicTaskTutorialText, CountsFillThePlaceholdersAndMissingOnesShowZero) {
    EXPECT_EQ(DynamicTaskTutorial::FormatCounts("planks {0}, rags {1}", {"2", "0"}), "planks 2, rags 0");
    EXPECT_EQ(DynamicTaskTutorial::FormatCounts("planks {0}, rags {1}, scrap {2}", {"1"}),
              "planks 1, rags 0, scrap 0");
    EXPECT_EQ(DynamicTaskTutorial::FormatCounts("no counts", {}), "no counts");
}

TEST_F(TutorialManagerTest, AQuestEntryIsFoundWhateverTheCaseOfItsKey) {
    DynamicTaskTutorial& tasks = tutorial_.gameObject().AddComponent<DynamicTaskTutorial>();
    // The stored key and the one asked for differ only in the case of their letters. A key with
    // another number at its end must still find nothing.
    tasks._dynamicTasks = {{"Tutorial/questInfo/Tutor2", {{Torvane::ItemType::Planks, 2, 0}}}};
    ASSERT_TRUE(tasks.GetWindowTask("tutorial/QUESTINFO/tutor2"));
    EXPECT_FALSE(tasks.GetWindowTask("Tutorial/questInfo/Tutor3"));
}

// The restore panel on its own object, fed the entries of one quest object.
TEST_F(TutorialManagerTest, TheRestorePanelCountsFadesAfterLookingAwayAndHidesOutsidePlay) {
    engine::SceneObject& object = engine::SceneObject::Create("Restore");
    QuestRestoreTaskWindow& panel = object.AddComponent<QuestRestoreTaskWindow>();
    panel.canvasGroup = object.AddComponent<engine::ui::CanvasGroup>();
    // The builder equips each row made from this template. The panel writes its counts through
    // counterText, so that reference has to be set here.
    app().templates().Register("Row", [](engine::SceneObject& root) {
        root.AddComponent<QuestRestoreResourceUI>().counterText = root.AddComponent<engine::ui::Text>();
    });
    panel.restoreResourceItemTemplate = "Row";
    Player& player = MakeLocalPlayer();
    std::vector<ResourcesRestore> entries(1);
    entries[0].count = 3;
    entries[0].totalCount = 10;
    panel.Show(entries, player);
    ASSERT_EQ(panel.listRestoreResources.size(), 1u);
    // Reads the row's text anew at each call, so the same helper shows the count before and after
    // an update.
    const auto counter = [&] { return std::string(panel.listRestoreResources[0]->counterText->text()); };
    EXPECT_EQ(counter(), "3/10");
    // Changing the entry alone is not what the test relies on: the list is passed to UpdateInfo,
    // which rewrites the existing row from 3/10 to 10/10.
    entries[0].count = 10;
    panel.UpdateInfo(entries);
    EXPECT_EQ(counter(), "10/10");
    for (int frame = 0; frame < 60; ++frame) {  // a second of aiming at the object
        panel.Show(entries, player);
        app().Step();
    }
    EXPECT_FLOAT_EQ(panel.canvasGroup->alpha(), 1.0f);
    // Time is counted from the last Show. At 0.9 seconds the panel is still opaque, at 1.5 it is
    // partly faded and at 2.5 it is gone, while its object stays active throughout.
    app().StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(panel.canvasGroup->alpha(), 1.0f) << "still shown within a second of the last look";
    app().StepSeconds(0.6f);
    EXPECT_GT(panel.canvasGroup->alpha(), 0.0f) << "fading";
    EXPECT_LT(panel.canvasGroup->alpha(), 1.0f) << "fading";
    app().StepSeconds(1.0f);
    EXPECT_EQ(panel.canvasGroup->alpha(), 0.0f) << "faded out";
    EXPECT_TRUE(object.activeSelf()) << "faded, not hidden";
    // Looks at the object again before the pause, so that it is the change of state and not the
    // fade that takes the panel away.
    panel.Show(entries, player);
    manager_.SetGameState(GameState::Pause);
    app().Step();
    EXPECT_FALSE(object.activeSelf()) << "hidden outside play";
    EXPECT_FALSE(panel.onceCreated);
}

}  // namespace
}  // namespace core_test
