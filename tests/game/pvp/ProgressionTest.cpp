// Levels, stage experience and the progress bar of the PvP progression path, and the experience a
// finished match gives.
#include <gtest/gtest.h>

#include <vector>

#include "game/pvp/profile/PvPProgression.hpp"

namespace {

// The values are thresholds of total experience, not amounts per stage: level 3 starts at 250, not
// at 100 + 250 = 350.
std::vector<PvPProgressionStage> TwoStages() {
    PvPProgressionStage first;
    first.XP = 100;
    PvPProgressionStage second;
    second.XP = 250;
    return {first, second};
}

// An experience value with the levels and thresholds expected for it. stageXP is where the current
// level starts and nextStageXP is where the next one starts.
struct LevelCase {
    int32_t experience;
    int32_t level;
    int32_t next;
    int32_t stageXP;
    int32_t nextStageXP;
};

TEST(ProgressionTest, StagesAtOneHundredAndTwoHundredFiftyGiveThreeLevels) {
    const std::vector<PvPProgressionStage> stages = TwoStages();
    const PvPProgression path(stages);
    EXPECT_EQ(path.MaxLevel(), 3);
    // The rows sit on both sides of each threshold: 99 is still level 1 and 100 is already level
    // 2. At the top level the next level and next threshold repeat the current ones, however high
    // the experience goes.
    for (const LevelCase& row :
         {LevelCase{0, 1, 2, 0, 100}, LevelCase{99, 1, 2, 0, 100}, LevelCase{100, 2, 3, 100, 250},
          LevelCase{249, 2, 3, 100, 250}, LevelCase{250, 3, 3, 250, 250}, LevelCase{9000, 3, 3, 250, 250}}) {
        SCOPED_TRACE(row.experience);
        EXPECT_EQ(path.CurrentLevel(row.experience), row.level);
        EXPECT_EQ(path.NextLevel(row.experience), row.next);
        EXPECT_EQ(path.CurrentStageXP(row.experience), row.stageXP);
        EXPECT_EQ(path.NextStageXP(row.experience), row.nextStageXP);
    }
    // Level 1 starts at zero and has no stage, so level n maps to stages[n - 2]. The returned
    // pointers lead into the caller's vector, which must therefore outlive the path.
    EXPECT_EQ(path.Stage(1), nullptr);
    EXPECT_EQ(path.Stage(2), &stages[0]);
    EXPECT_EQ(path.Stage(3), &stages[1]);
}

TEST(ProgressionTest, ThePercentRunsBetweenStagesAndIsWholeAtTheTopLevel) {
    const std::vector<PvPProgressionStage> stages = TwoStages();
    const PvPProgression path(stages);
    // The share is counted within the current level: (175 - 100) / (250 - 100) = 0.5, and below
    // the first stage 50 / 100 = 0.5.
    EXPECT_FLOAT_EQ(path.Percent(175.0f), 0.5f);
    EXPECT_FLOAT_EQ(path.Percent(50.0f), 0.5f);
    EXPECT_FLOAT_EQ(path.Percent(250.0f), 1.0f);
    EXPECT_FLOAT_EQ(path.Percent(400.0f), 1.0f);
    // Without stages level 1 is also the top level, so the bar is full and there is no division by
    // an empty range.
    const std::vector<PvPProgressionStage> none;
    EXPECT_EQ(PvPProgression(none).CurrentLevel(500), 1);
    EXPECT_FLOAT_EQ(PvPProgression(none).Percent(500.0f), 1.0f);
}

// The match gives 20 or 5 by its result, and the MVP bonus of 10 is added to either: 20 + 10 = 30,
// 5 + 10 = 15.
TEST(ProgressionTest, AMatchGivesTwentyForAWinFiveOtherwiseAndTenMoreAsMvp) {
    EXPECT_EQ(MatchExperience(true, true), 30);
    EXPECT_EQ(MatchExperience(true, false), 20);
    EXPECT_EQ(MatchExperience(false, true), 15);
    EXPECT_EQ(MatchExperience(false, false), 5);
}

}  // namespace
