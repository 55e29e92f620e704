#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One stage of the progression path: reached at `XP`, it opens the next level and gives its
// rewards when the player takes them.
struct PvPProgressionStage {
    int32_t XP = 0;
    std::vector<std::string> RewardCustomizations;  // customization item ids given free
    int32_t RewardPearl = 0;
    int32_t RewardShellPearl = 0;
    int32_t RewardPvPDoubloon = 0;

    // Adds the currencies and marks the items bought once the local player's customization is loaded.
    void GetReward() const;
};

// A level's icon, by the picture's asset name.
struct PvPLevelIcon {
    int32_t Level = 0;
    std::string Icon;
};
