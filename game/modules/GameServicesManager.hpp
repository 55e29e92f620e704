#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.hpp"
#include "game/modules/social/ISocialManager.hpp"
#include "game/modules/social/SocialTypes.hpp"
#include "game/utils/singletons/Singleton.hpp"

namespace Kestrix::Utils {

// The one way to the platform's game services: it picks a platform manager (one placed on its
// object, else the mobile or the second vendor's by the application identifier), signs in once
// and forwards every call to it.
class GameServicesManager : public Torvane::Utils::Singleton<GameServicesManager> {
public:
    AchievementSet achievementSet;
    LeaderboardSet leaderboardSet;

    // Chooses the manager, starts the sign-in once and completes when it has reported.
    engine::Task<> Init();
    // Completes once the sign-in has reported.
    engine::Task<> IsAuthComplete();

    bool IsAuthenticated();
    void ShowAchievementsUI();
    void UnlockAchievement(AchievementType type);
    void ResetAllAchievements();
    void ShowLeaderboardsUI();
    void ShowLeaderboardsUI(LeaderboardType type, LeaderboardResultCallback callback);
    void UpdateScore(LeaderboardType type, int score);
    void OnFinishMatch(const MatchPlayerInfo& matchPlayerInfo, PvPModeType mode, bool isWinner);
    std::string GetDefaultName(bool male);
    void RequestAdsTrackingIosPermission() {}

    // The engine's application identifier names the second mobile vendor's build (".huawei").
    static bool IsAltMobileDevice();

    ISocialManager* currentManager() const { return currentManager_; }
    bool isAuthCompleted() const { return isAuthCompleted_; }
    bool isStartedAuth() const { return isStartedAuth_; }

private:
    void InitService();
    void StartAuth();
    // True once the sign-in reported, or once this object is gone.
    std::function<bool()> AuthReported();
    void OnAuthReported(bool success);
    ISocialManager& Manager();

    ISocialManager* currentManager_ = nullptr;
    bool isAuthCompleted_ = false;
    bool isStartedAuth_ = false;
};

}  // namespace Kestrix::Utils

using Kestrix::Utils::GameServicesManager;
