/*
 * Puts the player into a given tutorial stage by unlocking the cells that stage needs, showing its
 * quest text and starting the sequence that waits for the player. Each case sets up its own cells
 * and flags, because a direct entry has not run the sequences before it. The water sequences 12 to
 * 16 start their successors themselves instead of coming back through Enter, so a change to a
 * stage's setup may be needed in both places. The level cap and recipe refresh stand apart from
 * this flow.
 */
#include "game/guided/TutorialStages.hpp"

#include "game/guided/TutorialManager.hpp"
#include "game/guided/TutorialSteps.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"

using namespace tutorial_steps;
using Torvane::GameState;

namespace {

constexpr int32_t kLevelAfterTutorial = 25;

// Stage 1's start: every crafting cell locked, then the two welcome windows before stage 2.
void ShowStartTutorialWindow(TutorialManager& t) {
    StartReport(TutorialReportType::Begin);
    // The argument is the last index and not a count: five cells give 4, and an empty list gives
    // -1.
    t.ChangeStatusCraftingCells(static_cast<int32_t>(t.craftingCells.size()) - 1, false);
    // Shared by both ways out of stage 1: called at once when the windows are skipped, or from the
    // confirmation of window 1.
    auto toStage2 = [](TutorialManager& m) {
        DoneReport(m, 1, TutorialReportType::Begin);
        Stage(m, 2);
        Quest(m, "Tutor2");
        Run(m, Tutor_2_Cor(m));
    };
    if (t.isShowingLaterCurrentTutor) {
        toStage2(t);
        return;
    }
    // Confirming window 0 opens window 1, and confirming that runs toStage2. It is captured by
    // value because this function may have returned by then.
    Window(t, 0, [toStage2](TutorialManager& m) { Window(m, 1, toStage2); });
}

// The hotbar decides what runs: with a hammer there, HammerChoice starts sequence 8 directly,
// otherwise sequence 7.
void EnterStage7(TutorialManager& t) {
    UnlockCraftCell(t, 0);
    HammerChoice(t);
}

}  // namespace

void TutorialStages::Enter(int32_t stage) {
    TutorialManager& t = t_;
    // When true, stages 3 and 4 do not open the crafting menu and stage 19 asks for no window.
    // Stage 1 reads the same flag in its own helper.
    const bool later = t.isShowingLaterCurrentTutor;
    switch (stage) {
        case 1:
            // Set before the helper, which may move on to stage 2 within this same call.
            Stage(t, 1);
            ShowStartTutorialWindow(t);
            break;
        case 2:
            Stage(t, 2);
            Quest(t, "Tutor2");
            Run(t, Tutor_2_Cor(t));
            break;
        case 3:
            if (!later) CraftMenu(t, ItemType::Rope);
            Quest(t, "Tutor3");
            StartRopesSequence();
            break;
        case 4:
            // Repeated in each case up to stage 10, so that entering any of them directly still
            // leaves crafting cell 0 open.
            UnlockCraftCell(t, 0);
            if (!later) CraftMenu(t, ItemType::Hammer);
            Quest(t, "Tutor4");
            Run(t, Tutor_4_Cor(t));
            break;
        case 5:
            UnlockCraftCell(t, 0);
            CloseCrafting();
            Quest(t, "Tutor5");
            Run(t, Tutor_5_Cor(t));
            t.ShowInAppPopup();
            break;
        case 6:
            UnlockCraftCell(t, 0);
            Quest(t, "Tutor6");
            Run(t, Tutor_6_Cor(t));
            break;
        case 7:
            EnterStage7(t);
            break;
        case 8:
            UnlockCraftCell(t, 0);
            Quest(t, "Tutor8");
            Run(t, Tutor_8_Cor(t));
            t.ShowInAppPopup();
            break;
        case 9:
            UnlockCraftCell(t, 0);
            Quest(t, "Tutor9");
            Run(t, Tutor_9_Cor(t));
            break;
        case 10:
            UnlockCraftCell(t, 0);
            UnlockBuildCell(t, 0);
            // A plain function and not a routine, so it is called directly instead of being passed
            // to Run.
            Tutor_10(t);
            break;
        case 11:
            // Last indexes, so crafting cells 0 to 2 and building cell 0 are unlocked.
            Cells(t, 2, 0);
            Quest(t, "Tutor11");
            Run(t, Tutor_11_Cor(t));
            break;
        case 12:
            Cells(t, 2, 0);
            Quest(t, "Tutor12");
            Run(t, Tutor_12_Cor(t));
            break;
        case 13:
            Cells(t, 2, 0);
            Quest(t, "Tutor13");
            Run(t, Tutor_13_Cor(t));
            break;
        case 14:
            Cells(t, 2, 0);
            CloseInventory();
            Quest(t, "Tutor14");
            Run(t, Tutor_14_Cor(t));
            break;
        case 15:
            Cells(t, 2, 0);
            Quest(t, "Tutor15");
            // Tutor_15_1_Cor waits while this is true and would finish at once without it. A
            // direct entry takes this waiting path, whereas Tutor_14_Cor may skip it.
            t.watermakerWaitWater = true;
            Run(t, Tutor_15_1_Cor(t));
            t.ShowInAppPopup();
            break;
        case 16:
            Cells(t, 2, 0);
            // Tutor_16_Cor waits for this to turn false, so it has to be set before the sequence
            // starts.
            t.watermakerWaitWhileDrinkWater = true;
            Quest(t, "Tutor16");
            Run(t, Tutor_16_Cor(t));
            break;
        case 17:
            Cells(t, 2, 1);
            Quest(t, "Tutor17");
            Run(t, Tutor_17_Cor(t));
            break;
        case 18:
            Cells(t, 3, 1);
            BuildModeOff();
            Quest(t, "Tutor18");
            Run(t, Tutor_18_Cor(t));
            break;
        case 19:
            Cells(t, 3, 1);
            CloseCrafting();
            RodOnHotbarTest(t, !later);
            break;
        case 20:
            Cells(t, 3, 1);
            CloseInventory();
            Quest(t, "Tutor20");
            Run(t, Tutor_20_Cor(t));
            break;
        case 21:
            Cells(t, 3, 1);
            Quest(t, "Tutor21");
            Run(t, Tutor_21_Cor(t));
            break;
        case 22:
            Cells(t, 3, 1);
            t.ToggleTutorialLimitFloor(false);
            t.sharkMeetUp = false;
            Run(t, SharkMeeting_Cor(t));
            break;
        case 23:
            Cells(t, 4, 1);
            // Only inactive sharks are moved and enabled, so one already active keeps its place.
            WakeSharks(true);
            Quest(t, "Tutor23");
            UnlockCraftCell(t, 4);
            Run(t, Tutor_23_Cor(t));
            break;
        default:
            break;
    }
}

// Starts the wait alone; stage 3 in Enter adds the menu and the quest text around it.
void TutorialStages::StartRopesSequence() {
    Run(t_, Tutor_3_Cor(t_));
}

// The cap comes before the refresh, and the refresh runs even when the level was left alone or
// there is no player.
void TutorialStages::CapLevelAndRefreshRecipes() {
    Player* player = Player::Instance();
    // The test includes 25 itself: level 30 drops to 25, 25 is set to 25 again, and 24 is not
    // touched.
    if (player && player->Stats && player->Stats->GetPlayerLevel() >= kLevelAfterTutorial)
        player->Stats->SetPlayerLevel(kLevelAfterTutorial, true);
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        if (ui->BuildingWindow) ui->BuildingWindow->UpdateBuildingReceipt();
        if (ui->CraftingWindow) ui->CraftingWindow->UpdateCraftingReceipt();
    }
}
