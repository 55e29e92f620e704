/*
 * Turns experience into levels and progress. One scan finds the last stage reached, and the level,
 * the stage XP and the percentage all follow from its index. Index 0 opens level 2, hence the
 * offset of 2 between the two. The stages are held by reference, so the vector must outlive this
 * object.
 */
#include "game/pvp/profile/PvPProgression.hpp"

#include <algorithm>
#include <cmath>

int32_t PvPProgression::LastReachedIndex(int32_t experience) const {
    int32_t last = -1;
    for (size_t i = 0; i < stages_.size(); ++i)
        if (stages_[i].XP <= experience) last = static_cast<int32_t>(i);
    return last;
}

int32_t PvPProgression::CurrentLevel(int32_t experience) const {
    // With stages at 100 and 300, an experience of 150 reaches index 0 and gives level 2, while
    // 300 gives level 3, the top. Before the first stage -1 + 2 gives level 1.
    return std::min(LastReachedIndex(experience) + 2, MaxLevel());
}

int32_t PvPProgression::NextLevel(int32_t experience) const {
    return std::min(CurrentLevel(experience) + 1, MaxLevel());
}

const PvPProgressionStage* PvPProgression::Stage(int32_t level) const {
    const int32_t index = level - 2;
    if (index < 0 || index >= static_cast<int32_t>(stages_.size())) return nullptr;
    return &stages_[static_cast<size_t>(index)];
}

int32_t PvPProgression::CurrentStageXP(int32_t experience) const {
    const int32_t last = LastReachedIndex(experience);
    if (last < 0) return 0;
    return stages_[static_cast<size_t>(std::min(last, static_cast<int32_t>(stages_.size()) - 1))].XP;
}

int32_t PvPProgression::NextStageXP(int32_t experience) const {
    if (stages_.empty()) return 0;
    const int32_t next = std::min(LastReachedIndex(experience) + 1, static_cast<int32_t>(stages_.size()) - 1);
    return stages_[static_cast<size_t>(next)].XP;
}

float PvPProgression::Percent(float experience) const {
    const auto whole = static_cast<int32_t>(std::floor(experience));
    const auto from = static_cast<float>(CurrentStageXP(whole));
    const auto to = static_cast<float>(NextStageXP(whole));
    // At the top level both bounds are the last stage's XP, and without stages both are 0, so this
    // also prevents a division by zero. With stages at 100 and 300, 150 gives 50 / 200 = 0.25.
    if (to - from < 1.0f) return 1.0f;
    return (experience - from) / (to - from);
}

int32_t MatchExperience(bool won, bool isMVP) {
    return (won ? 20 : 5) + (isMVP ? 10 : 0);
}
