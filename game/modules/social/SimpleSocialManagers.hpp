#pragma once

#include <vector>

#include "game/modules/social/ISocialManager.hpp"

namespace Kestrix::Utils {

// Anything without platform game services: signed in at once as nobody; unlocks and scores go
// nowhere.
class UnsupportedSocialManager final : public SocialManagerBase {
public:
    bool IsInitialized() const override { return true; }
    void Auth(const std::vector<LeaderboardData>&, const std::vector<AchievementData>&,
              AchievementCallback callbackSuccess, AchievementCallback) override {
        Report(callbackSuccess);
    }
    bool IsAuthenticated() const override { return false; }
};

// A console handheld: initialised at once, never signed in.
class HandheldSocialManager final : public SocialManagerBase {
public:
    bool initialized = false;

    bool IsInitialized() const override { return initialized; }
    void Auth(const std::vector<LeaderboardData>&, const std::vector<AchievementData>&,
              AchievementCallback callbackSuccess, AchievementCallback) override {
        initialized = true;
        Report(callbackSuccess);
    }
    bool IsAuthenticated() const override { return false; }
};

// The desktop store's runtime component.
class DesktopStoreManager final : public engine::Behaviour {
public:
    static bool Initialized();
};

// A desktop store: signed in from the start, though its screens and scores do nothing.
class DesktopStoreSocialManager final : public SocialManagerBase {
public:
    bool initialized = false;
    std::vector<AchievementData> m_Achievements;
    std::vector<LeaderboardData> m_Leaderboards;

    bool IsInitialized() const override { return initialized; }
    void Auth(const std::vector<LeaderboardData>& leaderboards,
              const std::vector<AchievementData>& achievements, AchievementCallback callbackSuccess,
              AchievementCallback) override;
    bool IsAuthenticated() const override { return true; }
    // Looks the board up and warns when it is missing; sends nothing.
    void UpdateScore(LeaderboardType type, int score) override;
    void ShowLeaderboardsUI(LeaderboardType) {}
    void ReportAchievement(AchievementType, float, AchievementCallback, AchievementCallback) {}
};

// Warns "Not found leaderboard with type {0}" when the records hold no board of the type.
const LeaderboardData* FindLeaderboardOrWarn(const std::vector<LeaderboardData>& leaderboards,
                                             LeaderboardType type);

}  // namespace Kestrix::Utils
