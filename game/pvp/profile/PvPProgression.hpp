#pragma once

#include <cstdint>
#include <vector>

#include "game/pvp/profile/PvPProgressionStage.hpp"

// Levels from experience along stages ordered by rising XP: below the first stage is level 1,
// stage k opens level k + 2, the top level is the stage count + 1.
class PvPProgression {
public:
    explicit PvPProgression(const std::vector<PvPProgressionStage>& stages) : stages_(stages) {}

    int32_t CurrentLevel(int32_t experience) const;
    int32_t NextLevel(int32_t experience) const;
    int32_t MaxLevel() const { return static_cast<int32_t>(stages_.size()) + 1; }
    // The stage that opened the level; null for level 1 or a level past the top.
    const PvPProgressionStage* Stage(int32_t level) const;
    // XP of the last stage reached, 0 when none is.
    int32_t CurrentStageXP(int32_t experience) const;
    // XP of the next stage, or of the last one at the top level.
    int32_t NextStageXP(int32_t experience) const;
    // The way from the current stage to the next, 0 to 1; 1 at the top level.
    float Percent(float experience) const;

private:
    // Index of the last stage whose XP the experience reached; -1 for none.
    int32_t LastReachedIndex(int32_t experience) const;

    const std::vector<PvPProgressionStage>& stages_;
};

// Experience for a finished match: 20 for a win, 5 otherwise, 10 more as MVP.
int32_t MatchExperience(bool won, bool isMVP);
