// The windows after a match in a booted game: the finish popup's level bar and flights, the
// level-up popup, the results table, the score panel's target, the top panel's countdown, the
// leaderboard window and a party slot's model.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/customization/CustomizationPlayer.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/finish/PvPFinishMatchPopup.hpp"
#include "game/pvp/finish/PvPLeaderboardWindow.hpp"
#include "game/pvp/party/PreviewCustomizationPlayer.hpp"
#include "game/pvp/results/PvPMatchResultsTableRow.hpp"
#include "game/pvp/results/PvPNewLevelPopup.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/game/pvp/MatchRecord.hpp"
#include "tests/support/BootedRoomRig.hpp"

namespace {

// Runs the windows that follow a match inside one booted game, reached through the lobby's PvP
// screen and the global UI manager. Each test fills a window through its Init or SetParams, lets
// frames pass for the animations and loads, and reads the texts, flags and rows it ends up with.
// Much of what is checked appears over several frames, so the tests either wait for a condition
// within a frame limit or step a fixed time. The order of closing windows matters, since closing
// is what starts the flights, grants rewards and fires callbacks.
class FinishWindowsTest : public ::testing::Test {
protected:
    FinishWindowsTest() { rig_.AddGame(); }
    PvPManagerUI& Screen() { return *LobbyController::GetPvPManagerUI(); }
    BaseUIManager& Ui() { return *BaseUIManager::Instance(); }
    bool StepUntil(const std::function<bool()>& reached, int frames) {
        return rig_.StepUntil(reached, frames);
    }
    // Counts 30 frames to the second and cuts off any fraction, so 0.5 s is 15 frames.
    void StepSeconds(float seconds) { rig_.StepFrames(static_cast<int>(seconds * 30.0f)); }
    // A missing text reads as "?", so a reference left unset fails the comparison with a readable
    // value and does not crash the test.
    static std::string Text(const engine::Ref<engine::ui::Text>& text) { return text ? text->text() : "?"; }

    testing_support::BootedRoomRig rig_;
};

TEST_F(FinishWindowsTest, ALostMatchWithoutKillsFliesOnlyTheTrophiesAndTwentyThreeGiveFiveOfFour) {
    PvPFinishMatchPopup& popup = *Screen().FinishMatchPopup;
    // The bar runs from the first number to the second, here 0 to 23. No kills and no MVP title
    // mean that neither of those medals is shown.
    popup.Init(0, 23, PvPMode::DM, PvPFinishMatchStatus::Defeat, 0, false);
    EXPECT_FALSE(popup.CloseButton->interactable()) << "inert until the bar is full";
    EXPECT_FALSE(popup.KillsMedal->activeSelf());
    EXPECT_FALSE(popup.MVPMedal->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return popup.CloseButton->interactable(); }, 300));
    EXPECT_FLOAT_EQ(popup.currentXP, 23.0f);
    popup.Button_Close();
    // The trophies fly as five items worth a whole number each: 23 / 5 gives 4, so the counter
    // ends at 5 * 4 = 20 and the remaining 3 are not shown in it.
    ASSERT_TRUE(StepUntil([&] { return Text(popup.FlyItemTrophies.TargetText) == "20"; }, 300));
    // Two more seconds let any further flight land, so the zeros below mean that the other medals
    // did not fly at all.
    StepSeconds(2.0f);
    EXPECT_FALSE(popup.isOpen());
    for (const FlyItemUIData* medal : {&popup.FlyItemKillsMedal, &popup.FlyItemDM, &popup.FlyItemMVP})
        EXPECT_EQ(Text(medal->TargetText), "0");
}

TEST_F(FinishWindowsTest, CrossingTwoLevelsOpensTheLevelPopupTwiceAndTheBarWaitsForEach) {
    PvPFinishMatchPopup& popup = *Screen().FinishMatchPopup;
    // Two level limits lie between 90 and 260, and the bar has to stop at each of them.
    popup.Init(90, 260, PvPMode::TDM, PvPFinishMatchStatus::Victory, 2, true);
    EXPECT_TRUE(popup.TDMMedal->activeSelf());
    EXPECT_FALSE(popup.DMMedal->activeSelf());
    EXPECT_TRUE(popup.KillsMedal->activeSelf());
    // The bar goes on after the popup is closed, so the second level-up can be reached only by
    // closing the first one inside the loop.
    for (int levelUp = 1; levelUp <= 2; ++levelUp) {
        ASSERT_TRUE(StepUntil([&] { return popup.NewLevelPopup->isOpen(); }, 900)) << "level-up " << levelUp;
        const float standing = popup.currentXP;
        StepSeconds(1.0f);
        EXPECT_FLOAT_EQ(popup.currentXP, standing) << "the bar stands still while the popup is open";
        popup.NewLevelPopup->Button_Close();
    }
    ASSERT_TRUE(StepUntil([&] { return popup.CloseButton->interactable(); }, 300));
    EXPECT_EQ(popup.levelUps, 2);
    EXPECT_EQ(Text(popup.CurrentLevelText), "3");
    popup.Button_Close();
    // The MVP counter is the one waited for; by the time it reads 1, the kills and mode counters
    // must already be final.
    ASSERT_TRUE(StepUntil([&] { return Text(popup.FlyItemMVP.TargetText) == "1"; }, 300));
    EXPECT_EQ(Text(popup.FlyItemKillsMedal.TargetText), "2");
    EXPECT_EQ(Text(popup.FlyItemTDM.TargetText), "1");
}

TEST_F(FinishWindowsTest, TheLevelPopupShowsTheStacksByLevelAndSevenDoubloonsFlyFiveOfOne) {
    PvPNewLevelPopup& popup = *Screen().FinishMatchPopup->NewLevelPopup;
    PvPProgressionStage none;
    // Level 11 shows the small stack and level 10, further down, the big one, whether or not the
    // stage grants doubloons.
    popup.Init(11, &none, {});
    EXPECT_FALSE(popup.PvPDoubloons->activeSelf()) << "a stage without doubloons hides them";
    EXPECT_TRUE(popup.PvPDoubloonsSmallStack->activeSelf());
    EXPECT_FALSE(popup.PvPDoubloonsBigStack->activeSelf());
    popup.CloseWindow();
    PvPProgressionStage seven;
    seven.RewardPvPDoubloon = 7;
    int closed = 0;
    // The callback counts closings, so the test can tell that the popup reports back as soon as
    // its button is pressed.
    popup.Init(10, &seven, [&closed] { ++closed; });
    EXPECT_TRUE(popup.PvPDoubloons->activeSelf());
    EXPECT_TRUE(popup.PvPDoubloonsBigStack->activeSelf());
    EXPECT_EQ(Text(popup.LevelText), "10");
    MoneyManager& money = *MoneyManager::Instance();
    // The booted game's purse may hold any amount, so the grant is checked as a difference.
    const int32_t before = money.GetMoneyPvPDoubloon();
    popup.Button_Close();
    EXPECT_EQ(closed, 1);
    // Seven doubloons fly as five items of 7 / 5 = 1, so the counter stops at 5 while the purse
    // gains the full 7.
    ASSERT_TRUE(StepUntil([&] { return Text(popup.FlyItemDoubloon.TargetText) == "5"; }, 300));
    StepSeconds(0.5f);
    EXPECT_EQ(money.GetMoneyPvPDoubloon(), before + 7);
    // A second press on the closed popup must neither pay the reward nor start the flights again.
    popup.Button_Close();
    StepSeconds(2.0f);
    EXPECT_EQ(money.GetMoneyPvPDoubloon(), before + 7) << "a closed popup grants nothing again";
    EXPECT_EQ(Text(popup.FlyItemDoubloon.TargetText), "5");
}

// Reads the user ids in child order, which is the order of the rows in the table, and passes over
// children that carry no row component.
std::vector<std::string> RowUsers(const engine::ui::RectTransform& rows) {
    std::vector<std::string> users;
    for (const engine::Transform* child : rows.transform().children())
        if (const auto* row = child->gameObject().GetComponent<PvPMatchResultsTableRow>())
            users.push_back(row->userId);
    return users;
}

using pvp_testing::Record;

TEST_F(FinishWindowsTest, TheInMatchTableOpensWithCloseButtonsAndTheFinalOneKeepsTheLocalTeamLeft) {
    PvPMatchResultsTable& table = *Ui().PvPMatchResultsTable;
    // The later player is listed first on purpose: with equal kills, the last kill at 12 has to
    // move "early" above "late".
    const MatchRecords equalKills{{"late", Record(1, 3, 40.0f)}, {"early", Record(1, 3, 12.0f)}};
    table.Init(equalKills, -1, PvPMode::DM, false, 1, {}, "", PvPFinishMatchStatus::Draw);
    EXPECT_TRUE(table.isOpen());
    EXPECT_TRUE(table.CloseButtons.front()->activeSelf());
    EXPECT_FALSE(table.EndGameButton->activeSelf());
    EXPECT_EQ(RowUsers(*table.RowsDM), (std::vector<std::string>{"early", "late"}));

    table.CloseWindow();
    const MatchRecords teams{{"a", Record(1, 5, 0.0f)}, {"b", Record(2, 1, 0.0f)}, {"c", Record(2, 4, 0.0f)}};
    // The local team is 2 although team 1 won, so the left side must follow the local player and
    // not the winner. Within it, c with 4 kills comes before b with 1.
    table.Init(teams, 1, PvPMode::TDM, true, 2, teams[1].second, "a", PvPFinishMatchStatus::Defeat);
    EXPECT_FALSE(table.isOpen()) << "the finish sequence shows the final table";
    EXPECT_FALSE(table.CloseButtons.front()->activeSelf());
    EXPECT_TRUE(table.EndGameButton->activeSelf());
    rig_.StepFrames(1);
    EXPECT_EQ(RowUsers(*table.LeftRowsTDM), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(RowUsers(*table.RightRowsTDM), (std::vector<std::string>{"a"}));
}

TEST_F(FinishWindowsTest, AFlagTargetShowsForTwoSecondsAndTheTopPanelCountsTwentyOneNumbers) {
    PvPScorePanel& panel = *Ui().PvPScorePanel;
    panel.Init(PvPMode::CTF, 3);
    EXPECT_TRUE(panel.TargetBG->activeSelf());
    // Only the digit is looked for, so the words around the number are free to change.
    EXPECT_NE(Text(panel.TargetText).find('3'), std::string::npos);
    EXPECT_TRUE(panel.TDMTitles.front()->activeSelf());
    EXPECT_FALSE(panel.DMTitles.front()->activeSelf());
    // This is a little over the two seconds, so that a frame more or less does not decide the
    // check.
    StepSeconds(2.2f);
    EXPECT_FALSE(panel.TargetBG->activeSelf());
    panel.CloseWindow();

    PvPFinishMatchTopPanel& top = *Ui().PvPFinishMatchTopPanel;
    top.Init(PvPFinishMatchStatus::Victory, 20, PvPMode::DM);
    EXPECT_TRUE(top.DMModeMedal->activeSelf());
    EXPECT_FALSE(top.CTFModeMedal->activeSelf());
    // A set keeps each text once. Sampling twice a second for 25 s therefore leaves one entry per
    // number shown, and 20 down to 0 makes 21.
    std::set<std::string> shown;
    for (int second = 0; second < 25; ++second) {
        shown.insert(Text(top.TimerText));
        StepSeconds(0.5f);
        shown.insert(Text(top.TimerText));
        StepSeconds(0.5f);
    }
    EXPECT_EQ(shown.size(), 21u);
    EXPECT_NE(Text(top.TimerText).find('0'), std::string::npos);
}

TEST_F(FinishWindowsTest, TheLeaderboardListsItsRowsLinksThemToTheCloseButtonAndCallsItsCloseOnce) {
    PvPLeaderboardWindow& board = *Screen().LeaderboardWindow;
    int closes = 0;
    board.SetParams(Kestrix::Utils::LeaderboardType::PvPDMWins,
                    {{1, "<b>Ann</b>", "12"}, {2, "Bo", "9"}, {3, "Cy", "4"}}, [&closes] { ++closes; });
    board.OpenWindow();
    ASSERT_EQ(board._allLeaderViews.size(), 3u);
    EXPECT_EQ(Text(board._allLeaderViews[0]->_userNameText), "<b>Ann</b>");
    // Rich text is off for the name, so tags a player typed appear as plain characters.
    EXPECT_FALSE(board._allLeaderViews[0]->_userNameText->supportRichText());
    EXPECT_EQ(Text(board._allLeaderViews[2]->_rankText), "3");
    // Up from the first row and down from the last both lead to the close button, and up from the
    // button leads back to the first row, so a gamepad or keyboard can reach all of them.
    const auto& first = board._allLeaderViews[0]->GetSelectable()->navigation();
    EXPECT_EQ(first.selectOnUp, board._closeButtonSelectable);
    EXPECT_EQ(first.selectOnDown, board._allLeaderViews[1]->GetSelectable());
    EXPECT_EQ(board._allLeaderViews[2]->GetSelectable()->navigation().selectOnDown,
              board._closeButtonSelectable);
    EXPECT_EQ(board._closeButtonSelectable->navigation().selectOnUp,
              board._allLeaderViews[0]->GetSelectable());
    board.CloseWindow();
    // The window is opened and closed a second time without new parameters; the callback was used
    // up by the first closing, so the count stays at 1.
    board.OpenWindow();
    board.CloseWindow();
    EXPECT_EQ(closes, 1);
}

TEST_F(FinishWindowsTest, APartySlotRedressesTheSameBodyAndLoadsAnotherForANewBody) {
    PreviewCustomizationPlayer& slot = *Screen().LeaderPreviewSlot;
    PvPPreview look;
    look.sex = SexPlayerType::Male;
    look.name = "Ann";
    slot.Init(look);
    // The model arrives some frames after Init, so the slot's reference is empty until then.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(slot.customizationPlayer); }, 300));
    // The address is kept to tell the same model dressed anew from a second one. It is not read
    // after the change of body, when the slot has another model.
    const CustomizationPlayer* male = slot.customizationPlayer.get();
    EXPECT_EQ(male->playerName, "Ann");
    look.name = "Bo";
    slot.Init(look);
    EXPECT_EQ(slot.customizationPlayer.get(), male) << "no new model for the same body";
    EXPECT_EQ(male->playerName, "Bo");
    look.sex = SexPlayerType::Female;
    slot.Init(look);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(slot.customizationPlayer); }, 300));
    EXPECT_EQ(slot.customizationPlayer->sexPlayerType, SexPlayerType::Female);
    slot.Clear();
    EXPECT_FALSE(slot.customizationPlayer);
}

}  // namespace
