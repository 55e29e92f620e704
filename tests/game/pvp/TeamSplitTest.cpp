// The master's split of a match room into two teams of at most three.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/pvp/lobby/PvPTeamSplit.hpp"

namespace {

struct SplitCase {
    const char* name;
    std::vector<std::string> room;
    std::vector<std::string> party;
    std::vector<std::string> team1;
    std::vector<std::string> team2;
};

class TeamSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TeamSplitTest, PlacesTheMastersPartyTogetherAndEveryoneElseAlone) {
    const SplitCase& split = GetParam();
    const PvPTeams teams = SplitIntoTeams(split.room, split.party, 3);
    EXPECT_EQ(teams.team1, split.team1);
    EXPECT_EQ(teams.team2, split.team2);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, TeamSplitTest,
    ::testing::Values(
        // The party of two first; the singles then fill the smaller team, the last one team 1.
        SplitCase{"PartyOfTwoAndThreeSingles",
                  {"s1", "p1", "s2", "p2", "s3"},
                  {"p1", "p2"},
                  {"p1", "p2", "s3"},
                  {"s1", "s2"}},
        SplitCase{
            "SixSinglesAlternate", {"a", "b", "c", "d", "e", "f"}, {"a"}, {"a", "c", "e"}, {"b", "d", "f"}},
        SplitCase{"FullPartyAgainstThreeSingles",
                  {"s1", "s2", "p1", "p2", "p3", "s3"},
                  {"p1", "p2", "p3"},
                  {"p1", "p2", "p3"},
                  {"s1", "s2", "s3"}},
        SplitCase{"PartyOfTwoAndOneSingle", {"p1", "s1", "p2"}, {"p1", "p2"}, {"p1", "p2"}, {"s1"}},
        // Members of a party other than the master's are not kept together.
        SplitCase{"AnotherPartyIsPlacedOneByOne", {"m", "o1", "o2", "o3"}, {"m"}, {"m", "o2"}, {"o1", "o3"}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

}  // namespace
