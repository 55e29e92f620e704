/*
 * Divides a room's players into two teams by forming groups, sorting them by size and placing them
 * one after another. A group is never split and no team grows past `teamMaxSize`.
 */
#include "game/pvp/lobby/PvPTeamSplit.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace {

bool InParty(const std::vector<std::string>& partyUsers, const std::string& userId) {
    return std::find(partyUsers.begin(), partyUsers.end(), userId) != partyUsers.end();
}

void Append(std::vector<std::string>& team, const std::vector<std::string>& group) {
    team.insert(team.end(), group.begin(), group.end());
}

}  // namespace

PvPTeams SplitIntoTeams(const std::vector<std::string>& roomPlayers,
                        const std::vector<std::string>& partyUsers, size_t teamMaxSize) {
    std::vector<std::vector<std::string>> groups;
    for (const std::string& player : roomPlayers) {
        const auto together = std::find_if(groups.begin(), groups.end(), [&](const auto& group) {
            // Looking at the first member is enough, because only party members ever join an
            // existing group.
            return InParty(partyUsers, player) && InParty(partyUsers, group.front());
        });
        if (together == groups.end())
            groups.push_back({player});
        else
            together->push_back(player);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    PvPTeams teams;
    // With a maximum of 3, players A, B, C, D and the party A, C, the groups are {A, C}, {B}, {D}.
    // The pair fills team 1 to two, then B and D both go to the smaller team 2.
    for (const auto& group : groups) {
        if (teams.team1.size() + group.size() <= teamMaxSize && teams.team2.size() >= teams.team1.size())
            Append(teams.team1, group);
        else if (teams.team2.size() + group.size() <= teamMaxSize)
            Append(teams.team2, group);
        else
            engine::LogWarning("A group of " + std::to_string(group.size()) +
                               " fits neither team and stays out");
    }
    return teams;
}
