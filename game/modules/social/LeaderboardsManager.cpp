#include "game/modules/social/LeaderboardsManager.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/modules/GameServicesManager.hpp"

namespace Kestrix::Utils {

void LeaderboardsManager::Start() {
    engine::DontDestroyOnLoad(gameObject());
}

void LeaderboardsManager::UpdateScore(LeaderboardType type, int score) {
    if (GameServicesManager* services = GameServicesManager::Instance()) services->UpdateScore(type, score);
}

void LeaderboardsManager::ShowLeaderboards() {
    if (GameServicesManager* services = GameServicesManager::Instance()) services->ShowLeaderboardsUI();
}

void LeaderboardsManagerMobile::Start() {
    engine::DontDestroyOnLoad(gameObject());
}

void LeaderboardsManagerMobile::UpdateLeaderboards() {
    StopAllRoutines();
    StartRoutine(DownloadLeaderboards());
}

engine::Routine LeaderboardsManagerMobile::DownloadLeaderboards() {
    leaderboards_.clear();
    co_return;
}

}  // namespace Kestrix::Utils
