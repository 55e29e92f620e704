// The orders and places of a finished match, the start stage's slots and camera stops, and the
// clock's text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/pvp/finish/PvPMatchPlaces.hpp"
#include "game/pvp/previews/StagePlan.hpp"
#include "game/pvp/results/PvPScorePanel.hpp"
#include "tests/game/pvp/MatchRecord.hpp"

namespace {

using pvp_testing::Record;

// Checks the pure rules behind a finished match without booting a game: who is ranked where, who
// is the MVP, which stand point each player gets, how far the camera flies and how the clock
// reads. Match records go in as ordered pairs of user and record, and this helper reduces a result
// to its user names so that whole orders can be compared at once.
std::vector<std::string> Users(const MatchRecords& records) {
    std::vector<std::string> users;
    for (const auto& [user, record] : records) users.push_back(user);
    return users;
}

TEST(FinishPlacesTest, KillsOrderPutsTheEarlierLastKillFirstAndFreeForAllShowsAtMostThree) {
    // The users a and b tie on 3 kills and differ in the time of their last kill, 50 against 20,
    // so b has to come before a.
    const MatchRecords records{{"a", Record(1, 3, 50.0f)},
                               {"b", Record(1, 3, 20.0f)},
                               {"c", Record(1, 5, 90.0f)},
                               {"d", Record(1, 0, 0.0f)},
                               {"e", Record(1, 1, 10.0f)}};
    EXPECT_EQ(Users(OrderByKills(records)), (std::vector<std::string>{"c", "b", "a", "e", "d"}));
    // A winning team of -1 goes with free for all, where the places are the first three of the
    // kills order and e and d drop out.
    EXPECT_EQ(Users(GloryPlaces(records, -1, PvPMode::DM, 1)), (std::vector<std::string>{"c", "b", "a"}));
}

TEST(FinishPlacesTest, TeamPlacesAreTheWinnersOrTheLocalTeamOnADrawByMVPScore) {
    const MatchRecords records{{"a", Record(1, 1, 0.0f)},
                               {"b", Record(2, 4, 0.0f)},
                               {"c", Record(1, 6, 0.0f)},
                               {"d", Record(2, 2, 0.0f)}};
    // The winning team decides even though the local player is in team 1: team 2 is listed, b with
    // 4 before d with 2.
    EXPECT_EQ(Users(GloryPlaces(records, 2, PvPMode::TDM, 1)), (std::vector<std::string>{"b", "d"}));
    // With -1 as the winner the match is a draw, and the last argument, the local team, picks
    // whose players are listed.
    EXPECT_EQ(Users(GloryPlaces(records, -1, PvPMode::TDM, 1)), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(Users(GloryPlaces(records, -1, PvPMode::TDM, 2)), (std::vector<std::string>{"b", "d"}));
}

TEST(FinishPlacesTest, TheMVPIsTheFirstOfTheHighestScoresAndNobodyWithoutRecords) {
    EXPECT_EQ(FindMVP({{"a", Record(1, 2, 0.0f)}, {"b", Record(2, 2, 0.0f)}}, PvPMode::DM), "a");
    EXPECT_EQ(FindMVP({{"a", Record(1, 1, 0.0f)}, {"b", Record(2, 2, 0.0f)}}, PvPMode::DM), "b");
    EXPECT_EQ(FindMVP({}, PvPMode::TDM), "");
}

TEST(FinishPlacesTest, ThePlaceScoreIsTheFlagsInCaptureTheFlagAndTheKillsOtherwise) {
    MatchPlayerInfo record = Record(1, 4, 0.0f);
    // Flags and kills differ, 2 against 4, so each mode's result shows which of the two was read.
    record.CapturedFlags = 2;
    EXPECT_EQ(PlaceScore(record, PvPMode::CTF), 2);
    EXPECT_EQ(PlaceScore(record, PvPMode::TDM), 4);
}

// (team mode, on team 1) of players in actor order, and the points they get on a stage.
struct SlotCase {
    const char* what;
    bool teamMode;
    std::vector<bool> onTeam1;
    size_t points;
    // An empty optional means the player gets no stand point.
    std::vector<std::optional<size_t>> slots;
};

TEST(StagePlanTest, StandSlotsSplitTheTeamsOverTheHalvesAndNeverLeaveThePoints) {
    // With six points team 1 fills 0 to 2 and team 2 fills 3 to 5. A fourth player of team 2
    // starts over at 3 and does not spill into the other half. A single point can't be split, so
    // both teams share it, while in free for all the players beyond the last point get none.
    const std::vector<SlotCase> cases{
        {"six points, two teams", true, {true, false, true, false, true, false}, 6, {0, 3, 1, 4, 2, 5}},
        {"one point", true, {true, false}, 1, {0, 0}},
        {"no point", true, {true, false}, 0, {std::nullopt, std::nullopt}},
        {"free for all", false, {true, true, true}, 2, {0, 1, std::nullopt}},
        {"team 2 wraps in its half", true, {false, false, false, false}, 6, {3, 4, 5, 3}},
    };
    for (const SlotCase& c : cases) {
        // The slots object remembers whom it has already placed, so each case needs a new one and
        // has to ask for its players in order.
        stage_plan::StandSlots slots;
        std::vector<std::optional<size_t>> got;
        for (bool team1 : c.onTeam1) got.push_back(slots.Next(c.teamMode, team1, c.points));
        EXPECT_EQ(got, c.slots) << c.what;
    }
}

TEST(StagePlanTest, TheFlightEndsAtTheLastOccupiedSlotOrTheLastCameraStop) {
    // The last occupied slot is index 3, so the flight makes 4 stops and passes the empty slots 1
    // and 2 on its way.
    EXPECT_EQ(stage_plan::FlightStops({true, false, false, true, false, false}, 6), 4u);
    EXPECT_EQ(stage_plan::FlightStops({true, true, true, true, true, true}, 3), 3u);
    EXPECT_EQ(stage_plan::FlightStops({false, false, false, false, false, false}, 6), 0u);
    // The target yaw is shifted by a full turn where that shortens the way: from 10 to 350 it
    // becomes -10, a turn of 20 degrees and not 340. The result may therefore lie outside 0 to
    // 360.
    EXPECT_FLOAT_EQ(stage_plan::ShorterYaw(10.0f, 350.0f), -10.0f);
    EXPECT_FLOAT_EQ(stage_plan::ShorterYaw(350.0f, 10.0f), 370.0f);
    EXPECT_FLOAT_EQ(stage_plan::ShorterYaw(0.0f, 90.0f), 90.0f);
}

TEST(ScorePanelClockTest, TheRemainingTimeReadsAsMinutesAndSeconds) {
    EXPECT_EQ(PvPScorePanel::FormatTime(0), "00:00");
    EXPECT_EQ(PvPScorePanel::FormatTime(65), "01:05");
    EXPECT_EQ(PvPScorePanel::FormatTime(600), "10:00");
    // A clock that has run below zero reads as zero.
    EXPECT_EQ(PvPScorePanel::FormatTime(-3), "00:00");
}

}  // namespace
