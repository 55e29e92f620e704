/*
 * Looks records up by type with a linear search, so the order of the list decides between
 * duplicates.
 */
#include "game/modules/social/SocialTypes.hpp"

#include <algorithm>

namespace Kestrix::Utils {

const AchievementData* FindAchievement(const std::vector<AchievementData>& achievements,
                                       AchievementType type) {
    const auto found = std::ranges::find(achievements, type, &AchievementData::type);
    // The pointer aims into the caller's vector: it dangles once that vector is destroyed or
    // reallocated, so use it at once.
    return found == achievements.end() ? nullptr : &*found;
}

const LeaderboardData* FindLeaderboard(const std::vector<LeaderboardData>& leaderboards,
                                       LeaderboardType type) {
    const auto found = std::ranges::find(leaderboards, type, &LeaderboardData::type);
    return found == leaderboards.end() ? nullptr : &*found;
}

}  // namespace Kestrix::Utils
