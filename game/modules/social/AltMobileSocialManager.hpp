#pragma once

#include <optional>
#include <vector>

#include "engine/social/SocialPlatforms.hpp"
#include "game/modules/social/ISocialManager.hpp"

namespace Kestrix::Utils {

// The second mobile vendor's game services. Its sign-in reports success at once and goes on
// silently, then interactively; it counts as signed in once an account is held.
class AltMobileSocialManager final : public SocialManagerBase {
public:
    bool initialized = false;
    std::vector<AchievementData> _achievements;
    std::vector<LeaderboardData> _leaderboardDatas;

    bool IsInitialized() const override { return initialized; }
    void Auth(const std::vector<LeaderboardData>& leaderboards,
              const std::vector<AchievementData>& achievements, AchievementCallback callbackSuccess,
              AchievementCallback callbackError) override;
    bool IsAuthenticated() const override { return account_.has_value(); }
    void ShowAchievementsUI() override;
    void UnlockAchievement(AchievementType type) override;
    void ResetAllAchievements() override;

private:
    void OnSignedIn(engine::social::AltMobileAccount account);

    std::optional<engine::social::AltMobileAccount> account_;
};

}  // namespace Kestrix::Utils
