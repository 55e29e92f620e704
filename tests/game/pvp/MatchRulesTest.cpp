// The rules of a match's tables: records and their score, limits, kills and assists, the winner at
// time over and the teams of newcomers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/ViewStream.hpp"
#include "game/pvp/match/MatchLimits.hpp"
#include "game/pvp/match/MatchPlayerInfo.hpp"
#include "game/pvp/match/MatchState.hpp"

namespace {

// Checks the match tables as plain data, with no games, room or frames. Most tests start from
// TwoTeams, where ana and bo face cy and dee, and feed in damage, kills or flags before asking for
// scores, assistants or a winner. Server time is passed in as an integer, and kNow is the fixed
// present from which the assist windows are counted back. The order in which records are created
// matters, since it breaks some ties.
constexpr int32_t kNow = 100000;

MatchState TwoTeams(PvPMode mode) {
    MatchState state;
    state.mode = mode;
    state.team1 = {"ana", "bo"};
    state.team2 = {"cy", "dee"};
    return state;
}

// With two kills the deathmatch score is 20 above the flag score, 46.05 against 26.05, so each
// kill adds 10 more there. One captured flag then adds 10.
TEST(MatchRulesTest, TheMvpScoreCountsKillsTwiceOutsideCaptureTheFlag) {
    MatchPlayerInfo record;
    record.Kills = 2;
    record.Deaths = 1;
    record.Assistance = 1;
    record.DamageDone = 0.5f;
    EXPECT_NEAR(record.GetMVPScore(PvPMode::DM), 46.05f, 1e-4f);
    EXPECT_NEAR(record.GetMVPScore(PvPMode::TDM), 46.05f, 1e-4f);
    EXPECT_NEAR(record.GetMVPScore(PvPMode::CTF), 26.05f, 1e-4f);
    record.CapturedFlags = 1;
    EXPECT_NEAR(record.GetMVPScore(PvPMode::CTF), 36.05f, 1e-4f);
}

TEST(MatchRulesTest, ARecordTravelsAsNineTypedValuesAndAShortStreamIsRefused) {
    // The fields hold different values, so two of them swapped on the way would show in the
    // comparison. The last one is LastKillTime.
    MatchPlayerInfo record{2, 3, 4, 0.25f, 0.5f, 5, 6, 7, 12.5f};
    engine::ViewStream written = engine::ViewStream::ForWriting();
    record.OnSerialize(written);
    ASSERT_EQ(written.Count(), 9u);
    // Type matters as well as order: position 3 is a float and position 5 an int32_t, and a float
    // written as an integer would lose its fraction.
    EXPECT_TRUE(written.values()[3].Is<float>());
    EXPECT_TRUE(written.values()[5].Is<int32_t>());
    engine::ViewStream reading = engine::ViewStream::ForReading(written.values());
    MatchPlayerInfo read;
    ASSERT_TRUE(read.OnDeserialize(reading));
    EXPECT_EQ(read.ToString(), record.ToString());
    EXPECT_EQ(read.LastKillTime, 12.5f);

    // Eight of the nine values remain, and the read must report failure instead of leaving the
    // last field at its default.
    engine::ObjectArray shortened = written.values();
    shortened.pop_back();
    engine::ViewStream cut = engine::ViewStream::ForReading(shortened);
    EXPECT_FALSE(MatchPlayerInfo().OnDeserialize(cut));
}

TEST(MatchRulesTest, TimeIsOverOnlyAfterTheWholeTimeAndANullTimeNeverEnds) {
    MatchLimits limits;
    limits.Time = 300.0f;
    // Exactly 300 of 300 s leaves nothing remaining, yet the time is not over; it takes the
    // further 0.01 s to pass the limit.
    limits.Update(300.0f);
    EXPECT_FALSE(limits.IsTimeOver());
    EXPECT_EQ(limits.RemainingTime(), 0.0f);
    limits.Update(0.01f);
    EXPECT_TRUE(limits.IsTimeOver());
    limits.Reset();
    EXPECT_FALSE(limits.IsTimeOver());
    // Time is left at its default here, which means no time limit.
    MatchLimits endless;
    endless.Update(1e6f);
    EXPECT_FALSE(endless.IsTimeOver());
    EXPECT_FALSE(endless.IsWinnerKills(100)) << "a limit of 0 is off";
}

TEST(MatchRulesTest, TeamIdsFollowTheListsInTeamModesAndGiveEachPlayerHisOwnOtherwise) {
    const MatchState teams = TwoTeams(PvPMode::TDM);
    EXPECT_EQ(teams.GetTeamId("bo"), 1);
    EXPECT_EQ(teams.GetTeamId("dee"), 2);
    EXPECT_EQ(teams.GetTeamId("stranger"), -1);
    // Outside team modes the id is 10 plus the place in team1 or 20 plus the place in team2: bo at
    // place 1 gives 11, dee at place 1 gives 21. A player in neither list counts as place -1 of
    // team2, hence 19 and not the -1 of team modes.
    const MatchState alone = TwoTeams(PvPMode::DM);
    EXPECT_EQ(alone.GetTeamId("ana"), 10);
    EXPECT_EQ(alone.GetTeamId("bo"), 11);
    EXPECT_EQ(alone.GetTeamId("dee"), 21);
    EXPECT_EQ(alone.GetTeamId("stranger"), 19);
}

TEST(MatchRulesTest, AKillCountsForBothAndAssistsGoToDamagersInsideTheWindowButNeverTheKiller) {
    MatchState state = TwoTeams(PvPMode::TDM);
    state.AddDamage("ana", "cy", 0.2f, kNow - MatchState::kAssistanceTime);     // exactly at the edge
    state.AddDamage("bo", "cy", 0.2f, kNow - MatchState::kAssistanceTime - 1);  // just outside
    state.AddDamage("dee", "cy", 0.1f, kNow);                                   // the killer himself
    // The 7.5 is match time and becomes LastKillTime; kNow is server time and is used for the
    // assist window.
    state.AddKill("dee", "cy", 7.5f, kNow);

    EXPECT_EQ(state.GetMatchPlayerInfo("dee").Kills, 1);
    EXPECT_EQ(state.GetMatchPlayerInfo("dee").LastKillTime, 7.5f);
    EXPECT_EQ(state.GetMatchPlayerInfo("cy").Deaths, 1);
    EXPECT_EQ(state.GetMatchPlayerInfo("ana").Assistance, 1);
    EXPECT_EQ(state.GetMatchPlayerInfo("bo").Assistance, 0);
    EXPECT_EQ(state.GetMatchPlayerInfo("dee").Assistance, 0);
    // All three hits count as damage taken, 0.2 + 0.2 + 0.1, including the one too old for an
    // assist.
    EXPECT_NEAR(state.GetMatchPlayerInfo("cy").DamageTaken, 0.5f, 1e-6f);
    EXPECT_TRUE(state.assistants.at("cy").empty()) << "old damage never counts for the next death";
    EXPECT_EQ(state.killers.at("cy"), "dee");
}

TEST(MatchRulesTest, TheLastAssistantIsTheOlderDamagerInsideTheWindowAndNeverTheVictim) {
    MatchState state = TwoTeams(PvPMode::DM);
    EXPECT_FALSE(state.LastAssistant("cy", kNow));
    state.AddDamage("bo", "cy", 0.1f, kNow - 3000);
    state.AddDamage("ana", "cy", 0.1f, kNow - 1000);
    // Written straight into the table, as victim, then damager, then time. At 5000 back the victim
    // is older than bo at 3000 and still inside the window, so he is passed over only for being
    // the victim.
    state.assistants["cy"]["cy"] = kNow - 5000;
    state.assistants["cy"]["dee"] = kNow - 9000;  // outside
    EXPECT_EQ(state.LastAssistant("cy", kNow).value_or(""), "bo");
}

TEST(MatchRulesTest, AssistWindowsHoldAcrossAWrapOfTheServerClock) {
    MatchState state = TwoTeams(PvPMode::DM);
    const int32_t before = static_cast<int32_t>(0x7FFFFFFF) - 1000;  // the clock wraps to negative
    state.AddDamage("ana", "cy", 0.1f, before);
    // Added as unsigned because signed overflow is undefined. The result is negative and so looks
    // earlier than before, yet the difference is still 6000, which lies inside the window.
    const auto after = static_cast<int32_t>(static_cast<uint32_t>(before) + 6000u);
    EXPECT_EQ(state.LastAssistant("cy", after).value_or(""), "ana");
}

TEST(MatchRulesTest, AKillLimitFallsOnTheTeamsFifthKillAndTheFirstTeamInRecordOrderWins) {
    MatchState state = TwoTeams(PvPMode::TDM);
    for (int kill = 1; kill <= 4; ++kill) {
        // Kills alternate, so after four each player has two. The limit is compared with the
        // team's sum: the fifth makes 3 + 2 = 5 though neither player has five.
        state.AddKill(kill % 2 ? "ana" : "bo", "cy", 0.0f, kNow);
        EXPECT_FALSE(state.CheckLimits(5, 0)) << "kill " << kill;
    }
    state.AddKill("ana", "dee", 0.0f, kNow);
    EXPECT_EQ(state.CheckLimits(5, 0).value_or(0), 1);
    EXPECT_EQ(state.TeamScore(1), 5);
    EXPECT_EQ(state.EnemyTeamScore(1), 0);

    // Both limits are met at once, cy with 3 flags and ana with 9 kills, so only the order of
    // their records can decide.
    MatchState flags = TwoTeams(PvPMode::CTF);
    flags.GetMatchPlayerInfo("cy").CapturedFlags = 3;
    flags.GetMatchPlayerInfo("ana").Kills = 9;
    EXPECT_EQ(flags.CheckLimits(9, 3).value_or(0), 2) << "team 2's record came first";
    EXPECT_EQ(flags.TeamScore(2), 3) << "capture the flag scores flags";
    EXPECT_EQ(flags.TeamScore(1), 0);
}

TEST(MatchRulesTest, AtTimeOverEqualKillsGoToTheEarlierLastKillAndNoKillsToTheFirstRecord) {
    MatchState state = TwoTeams(PvPMode::DM);
    EXPECT_EQ(state.DecideWinnerAtTimeOver(10), -1) << "no records, no winner";
    // Asking for a record creates it, so cy's comes first and wins while nobody has a kill.
    state.GetMatchPlayerInfo("cy");
    state.GetMatchPlayerInfo("ana");
    EXPECT_EQ(state.DecideWinnerAtTimeOver(10), state.GetTeamId("cy"));
    state.AddKill("ana", "cy", 9.0f, kNow);
    state.AddKill("cy", "ana", 4.0f, kNow);
    EXPECT_EQ(state.DecideWinnerAtTimeOver(10), state.GetTeamId("cy")) << "his last kill came first";
    // Two kills now beat one, and the later last kill no longer matters.
    state.AddKill("ana", "cy", 12.0f, kNow);
    EXPECT_EQ(state.DecideWinnerAtTimeOver(10), state.GetTeamId("ana"));
}

TEST(MatchRulesTest, AtTimeOverEqualTeamSumsDrawAndOtherwiseTheBetterTeamWins) {
    MatchState state = TwoTeams(PvPMode::TDM);
    state.AddKill("ana", "cy", 1.0f, kNow);
    state.AddKill("cy", "ana", 2.0f, kNow);
    // Limits of 0 are off, so this call cannot end the match. It is repeated after the next kill,
    // ahead of each decision on the team sums.
    state.CheckLimits(0, 0);
    EXPECT_EQ(state.DecideWinnerAtTimeOver(1), -1);
    EXPECT_EQ(state.DecideWinnerAtTimeOver(2), -1);
    state.AddKill("dee", "bo", 3.0f, kNow);
    state.CheckLimits(0, 0);
    // The argument is the asking player's team; the answer must not depend on it, or the games
    // would disagree about the winner.
    EXPECT_EQ(state.DecideWinnerAtTimeOver(1), 2) << "seen from the losing team";
    EXPECT_EQ(state.DecideWinnerAtTimeOver(2), 2);
}

TEST(MatchRulesTest, ANewcomerJoinsTheSmallerTeamTeamOneOnTiesAndAReturningPlayerKeepsHis) {
    MatchState state;
    state.mode = PvPMode::TDM;
    // ana meets 0 to 0 and goes to team 1, bo goes to the smaller team 2, and cy meets 1 to 1 and
    // goes to team 1 again.
    EXPECT_TRUE(state.AddToSmallerTeam("ana"));
    EXPECT_TRUE(state.AddToSmallerTeam("bo"));
    EXPECT_TRUE(state.AddToSmallerTeam("cy"));
    EXPECT_EQ(state.team1, (std::vector<std::string>{"ana", "cy"}));
    EXPECT_EQ(state.team2, (std::vector<std::string>{"bo"}));
    EXPECT_FALSE(state.AddToSmallerTeam("bo")) << "a returning player stays where he was";
    // Team 2 is the smaller one here, so without the check for known players bo would be listed in
    // it twice.
    EXPECT_EQ(state.team2.size(), 1u);
}

TEST(MatchRulesTest, ClearingEmptiesTheTablesAndKeepsModeAndTeams) {
    MatchState state = TwoTeams(PvPMode::CTF);
    // Fills scores and killers in one go, so that the emptiness checked below is the work of
    // Clear.
    state.AddKill("ana", "cy", 1.0f, kNow);
    state.readyStates[1] = true;
    state.isMatchStarted = true;
    state.Clear();
    EXPECT_TRUE(state.scores.empty());
    EXPECT_TRUE(state.killers.empty());
    EXPECT_TRUE(state.readyStates.empty());
    EXPECT_FALSE(state.isMatchStarted);
    EXPECT_EQ(state.mode, PvPMode::CTF);
    EXPECT_EQ(state.team1.size(), 2u);
}

TEST(MatchRulesTest, AllReadyNeedsATrueForEveryActor) {
    MatchState state;
    // Keys are actor numbers. A missing entry must count as not ready, or a match could start
    // before a slow player has reported.
    state.readyStates = {{1, true}, {2, false}};
    EXPECT_FALSE(state.AllReady({1, 2}));
    EXPECT_FALSE(state.AllReady({1, 3})) << "a player without an entry is not ready";
    state.readyStates[2] = true;
    EXPECT_TRUE(state.AllReady({1, 2}));
}

}  // namespace
