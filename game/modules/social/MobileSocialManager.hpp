#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/modules/social/ISocialManager.hpp"

namespace Kestrix::Utils {

// The mobile platform's game services through its plug-in and the engine's social interface.
class MobileSocialManager final : public SocialManagerBase {
public:
    std::vector<AchievementData> _achievements;
    std::vector<LeaderboardData> _leaderboards;
    bool isInitialized = false;

    bool IsInitialized() const override { return isInitialized; }
    void Auth(const std::vector<LeaderboardData>& leaderboards,
              const std::vector<AchievementData>& achievements, AchievementCallback callbackSuccess,
              AchievementCallback callbackError) override;
    // The engine's local user exists and is signed in.
    bool IsAuthenticated() const override;
    void ShowAchievementsUI() override;
    void UnlockAchievement(AchievementType type) override {
        ReportAchievement(type, 100.0f, nullptr, nullptr);
    }
    void ShowLeaderboardsUI() override;
    void ShowLeaderboardsUI(LeaderboardType) { ShowLeaderboardsUI(); }
    // Reports the score to the board's `mobilePlatformId`; warns when there is no such board.
    void UpdateScore(LeaderboardType type, int score) override;
    // Nothing while signed out or for a record without `mobilePlatformId`.
    void ReportAchievement(AchievementType type, float progress, AchievementCallback callbackSuccess,
                           AchievementCallback callbackError);

    // On an iPhone or a Mac: whether each achievement id is known to the platform.
    const std::map<std::string, bool>& localAchievements() const { return localAchievements_; }

private:
    void OnAuthenticated(bool success);
    void Finish(bool success);

    AchievementCallback _callbackSuccess;
    AchievementCallback _callbackError;
    std::map<std::string, bool> localAchievements_;
};

}  // namespace Kestrix::Utils
