#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The two teams a match room's master makes at the start, as user ids in the order they were placed.
struct PvPTeams {
    std::vector<std::string> team1;
    std::vector<std::string> team2;
};

// The players of `roomPlayers` (the room's order) that are members of `partyUsers`, the master's
// own party, stay together; everyone else is placed alone. Largest groups go first; a group goes to
// team 1 while it fits there and team 2 is not smaller, else to team 2 when it fits there.
PvPTeams SplitIntoTeams(const std::vector<std::string>& roomPlayers,
                        const std::vector<std::string>& partyUsers, size_t teamMaxSize);
