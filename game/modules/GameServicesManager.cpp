/*
 * Picks one platform manager for the game services, signs in through it and passes later calls on
 * to it. `Init` chooses the manager, starts the sign-in if it has not started, then waits for a
 * report. Success, failure and a thrown standard exception all end in `OnAuthReported`, which
 * releases the waiters.
 */
#include "game/modules/GameServicesManager.hpp"

#include <stdexcept>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/modules/social/AltMobileSocialManager.hpp"
#include "game/modules/social/MobileSocialManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"

namespace Kestrix::Utils {

void GameServicesManager::InitService() {
    // The engine's type lookups take component classes only, so the interface is looked for by cast.
    for (engine::Component* component : gameObject().GetComponents<engine::Component>()) {
        // This finds a manager added by an earlier `Init` as well, so a repeated call reuses it
        // and adds no second one.
        if (auto* placed = dynamic_cast<ISocialManager*>(component)) {
            currentManager_ = placed;
            return;
        }
    }
    if (IsAltMobileDevice())
        currentManager_ = &gameObject().AddComponent<AltMobileSocialManager>();
    else
        currentManager_ = &gameObject().AddComponent<MobileSocialManager>();
}

engine::Task<> GameServicesManager::Init() {
    InitService();
    if (!isStartedAuth_) StartAuth();
    co_await IsAuthComplete();
}

void GameServicesManager::StartAuth() {
    // Set before `Auth` runs, so a second `Init` during the sign-in only waits for the same
    // report.
    isStartedAuth_ = true;
    const engine::Ref<GameServicesManager> self(this);
    try {
        // The callbacks may come after this object is gone, so they hold a reference and test it
        // before use.
        currentManager_->Auth(
            leaderboardSet.Get(), achievementSet.Get(),
            [self] {
                if (self) self->OnAuthReported(true);
            },
            [self] {
                if (self) self->OnAuthReported(false);
            });
    } catch (const std::exception& failure) {
        engine::LogError(std::string("Game services: the sign-in failed: ") + failure.what());
        // Without this report, a throwing `Auth` would leave `IsAuthComplete` waiting.
        OnAuthReported(false);
    }
}

engine::Task<> GameServicesManager::IsAuthComplete() {
    engine::Wait reported = engine::WaitUntil(AuthReported());
    co_await reported;
}

std::function<bool()> GameServicesManager::AuthReported() {
    // A destroyed manager also ends the wait, since its report could no longer arrive.
    return [self = engine::Ref<GameServicesManager>(this)] { return !self || self->isAuthCompleted_; };
}

void GameServicesManager::OnAuthReported(bool success) {
    // Completed means that the sign-in reported, not that it succeeded; `IsAuthenticated` asks the
    // manager for the actual state.
    isAuthCompleted_ = true;
    if (!IsAltMobileDevice()) ZudiDuveziviz::ReportHasGameServicesStatus(success);
}

ISocialManager& GameServicesManager::Manager() {
    // The manager is set at the start of `Init`, so forwarded calls get past this check even while
    // the sign-in is still running.
    if (!currentManager_) throw std::logic_error("GameServicesManager is used before Init chose a manager");
    return *currentManager_;
}

bool GameServicesManager::IsAuthenticated() {
    return Manager().IsAuthenticated();
}
void GameServicesManager::ShowAchievementsUI() {
    Manager().ShowAchievementsUI();
}
void GameServicesManager::UnlockAchievement(AchievementType type) {
    Manager().UnlockAchievement(type);
}
void GameServicesManager::ResetAllAchievements() {
    Manager().ResetAllAchievements();
}
void GameServicesManager::ShowLeaderboardsUI() {
    Manager().ShowLeaderboardsUI();
}
void GameServicesManager::ShowLeaderboardsUI(LeaderboardType type, LeaderboardResultCallback callback) {
    Manager().ShowLeaderboardsUI(type, std::move(callback));
}
void GameServicesManager::UpdateScore(LeaderboardType type, int score) {
    Manager().UpdateScore(type, score);
}
void GameServicesManager::OnFinishMatch(const MatchPlayerInfo& matchPlayerInfo, PvPModeType mode,
                                        bool isWinner) {
    Manager().OnFinishMatch(matchPlayerInfo, mode, isWinner);
}
std::string GameServicesManager::GetDefaultName(bool male) {
    return Manager().GetDefaultName(male);
}

bool GameServicesManager::IsAltMobileDevice() {
    // The match is case-sensitive and may be anywhere in the identifier, not just at its end.
    return engine::App::Current().application().identifier.find(".huawei") != std::string::npos;
}

}  // namespace Kestrix::Utils
