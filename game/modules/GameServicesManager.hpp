#pragma once

#include <string>

#include "engine/tasks/Task.hpp"

// The platform's game services (sign-in, achievements, leaderboards). No platform offers them
// here, so the sign-in reports failure at once.
class GameServicesManager {
public:
    // Signs in once and completes when the sign-in has reported success or failure.
    static engine::Task<> Init();
    static bool isAuthenticated();
    // Opens the platform's achievements screen; without platform game services it only logs.
    static void ShowAchievementsUI();
    // The player name a new look starts with; without a platform account the game's own.
    static std::string GetDefaultName(bool male);
    // Records an achievement with the platform; without platform game services it only logs.
    static void UnlockAchievement(const std::string& id);
    static void RequestAdsTrackingIosPermission() {}
};
