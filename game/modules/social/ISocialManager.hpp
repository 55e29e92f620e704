#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/modules/social/SocialTypes.hpp"
#include "game/pvp/match/MatchPlayerInfo.hpp"
#include "game/pvp/PvPGameMode.hpp"

namespace Kestrix::Utils {

// One platform's game services behind the facade.
class ISocialManager {
public:
    virtual ~ISocialManager() = default;

    virtual bool IsInitialized() const = 0;
    // Runs exactly one of the callbacks (when set) once the outcome is known.
    virtual void Auth(const std::vector<LeaderboardData>& leaderboards,
                      const std::vector<AchievementData>& achievements, AchievementCallback callbackSuccess,
                      AchievementCallback callbackError) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void UnlockAchievement(AchievementType type) = 0;
    virtual void ResetAllAchievements() = 0;
    virtual void ShowLeaderboardsUI() = 0;
    virtual void ShowLeaderboardsUI(LeaderboardType type, LeaderboardResultCallback callback) = 0;
    virtual void UpdateScore(LeaderboardType type, int score) = 0;
    virtual void OnFinishMatch(const MatchPlayerInfo& matchPlayerInfo, PvPModeType mode, bool isWinner) = 0;
    virtual std::string GetDefaultName(bool male) = 0;
};

// A platform manager that does nothing but what each platform kind adds; the name comes from the
// name generator.
class SocialManagerBase : public engine::Behaviour, public ISocialManager {
public:
    void ShowAchievementsUI() override {}
    void UnlockAchievement(AchievementType) override {}
    void ResetAllAchievements() override {}
    void ShowLeaderboardsUI() override {}
    void ShowLeaderboardsUI(LeaderboardType, LeaderboardResultCallback) override {}
    void UpdateScore(LeaderboardType, int) override {}
    void OnFinishMatch(const MatchPlayerInfo&, PvPModeType, bool) override {}
    std::string GetDefaultName(bool male) override;
};

// Runs the callback when it is set.
void Report(const AchievementCallback& callback);

}  // namespace Kestrix::Utils
