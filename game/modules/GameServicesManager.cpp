#include "game/modules/GameServicesManager.hpp"

#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"

namespace {

struct GameServicesState {
    bool signInStarted = false;
    bool authenticated = false;
};

}  // namespace

engine::Task<> GameServicesManager::Init() {
    GameServicesState& state = engine::AppStatic<GameServicesState>::Get();
    if (state.signInStarted) co_return;
    state.signInStarted = true;
    state.authenticated = false;
    engine::LogInfo("Game services sign-in failed: no platform game services");
}

bool GameServicesManager::isAuthenticated() {
    return engine::AppStatic<GameServicesState>::Get().authenticated;
}

void GameServicesManager::ShowAchievementsUI() {
    engine::LogInfo("No achievements screen: no platform game services");
}

void GameServicesManager::UnlockAchievement(const std::string& id) {
    engine::LogInfo("Achievement " + id + " unlocked (no platform game services to record it)");
}

std::string GameServicesManager::GetDefaultName(bool /*male*/) {
    return "Player";
}
