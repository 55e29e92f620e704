#pragma once

#include <cstdint>

// What ends a match: its length and the kills or delivered flags of one team. A limit of 0 or
// less is off.
struct MatchLimits {
    float Time = 0.0f;  // seconds
    float timeElapsed = 0.0f;
    int32_t Kills = 0;
    int32_t Flags = 0;

    float RemainingTime() const { return Time - timeElapsed; }
    bool IsTimeOver() const { return Time > 0.0f && timeElapsed > Time; }
    void Update(float seconds) { timeElapsed += seconds; }
    void Reset() { timeElapsed = 0.0f; }
    bool IsWinnerKills(int32_t kills) const { return Kills > 0 && kills >= Kills; }
    bool IsWinnerFlags(int32_t flags) const { return Flags > 0 && flags >= Flags; }
};
