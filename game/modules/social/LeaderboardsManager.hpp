#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/modules/social/SocialTypes.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Kestrix::Utils {

// Sends scores and opens the platform's leaderboard screen through the facade; kept across loads.
class LeaderboardsManager : public SimpleSingleton<LeaderboardsManager> {
public:
    std::map<LeaderboardType, std::vector<LeaderboardEntry>> downloadedLeaderboards;

    void UpdateScore(LeaderboardType type, int score);
    void ShowLeaderboards();

protected:
    void Start() override;
};

// The mobile boards' downloads, kept across loads; there is nothing to download them from.
class LeaderboardsManagerMobile : public engine::Behaviour {
public:
    bool IsAthenticated = false;

    // Restarts the download sequence, which makes an empty map and ends.
    virtual void UpdateLeaderboards();
    const std::map<LeaderboardType, std::vector<LeaderboardEntry>>& leaderboards() const {
        return leaderboards_;
    }

protected:
    void Start() override;

private:
    engine::Routine DownloadLeaderboards();

    std::map<LeaderboardType, std::vector<LeaderboardEntry>> leaderboards_;
};

}  // namespace Kestrix::Utils
