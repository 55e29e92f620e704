/*
 * The desktop store's manager keeps the records handed to Auth and reports success straight away.
 * Later score updates are only checked against those records.
 */
#include "game/modules/social/SimpleSocialManagers.hpp"

#include "engine/core/Log.hpp"
#include "engine/social/SocialPlatforms.hpp"

namespace Kestrix::Utils {

bool DesktopStoreManager::Initialized() {
    return engine::social::Platforms().desktopStore->Initialized();
}

void DesktopStoreSocialManager::Auth(const std::vector<LeaderboardData>& leaderboards,
                                     const std::vector<AchievementData>& achievements,
                                     AchievementCallback callbackSuccess, AchievementCallback) {
    // The records and the flag are set before the callback runs, so a callback that updates a
    // score at once already finds its board.
    m_Achievements = achievements;
    m_Leaderboards = leaderboards;
    initialized = true;
    Report(callbackSuccess);
}

void DesktopStoreSocialManager::UpdateScore(LeaderboardType type, int) {
    FindLeaderboardOrWarn(m_Leaderboards, type);
}

const LeaderboardData* FindLeaderboardOrWarn(const std::vector<LeaderboardData>& leaderboards,
                                             LeaderboardType type) {
    const LeaderboardData* board = FindLeaderboard(leaderboards, type);
    if (!board) engine::LogWarning("Not found leaderboard with type " + engine::EnumName(type));
    return board;
}

}  // namespace Kestrix::Utils
