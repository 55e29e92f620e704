#include "game/modules/social/AltMobileSocialManager.hpp"

#include <string>

#include "engine/core/Log.hpp"

namespace Kestrix::Utils {
namespace {

engine::social::AltMobileKit& Kit() {
    return *engine::social::Platforms().altMobileKit;
}

// Logs how a request of the vendor's kit ended.
std::function<void(bool)> LogOutcome(std::string what) {
    return [what = std::move(what)](bool success) {
        if (success)
            engine::LogInfo(what + ": done");
        else
            engine::LogWarning(what + ": failed");
    };
}

}  // namespace

void AltMobileSocialManager::Auth(const std::vector<LeaderboardData>& leaderboards,
                                  const std::vector<AchievementData>& achievements,
                                  AchievementCallback callbackSuccess, AchievementCallback) {
    _achievements = achievements;
    _leaderboardDatas = leaderboards;
    Kit().SetUpApplication();
    const engine::Ref<AltMobileSocialManager> self(this);
    Kit().SilentSignIn([self](std::optional<engine::social::AltMobileAccount> account) {
        if (!self) return;
        if (account) return self->OnSignedIn(std::move(*account));
        Kit().SignIn([self](std::optional<engine::social::AltMobileAccount> interactive) {
            if (self && interactive) self->OnSignedIn(std::move(*interactive));
        });
    });
    Report(callbackSuccess);
}

void AltMobileSocialManager::OnSignedIn(engine::social::AltMobileAccount account) {
    account_ = std::move(account);
}

void AltMobileSocialManager::ShowAchievementsUI() {
    if (IsAuthenticated()) Kit().ShowAchievementList(LogOutcome("Achievement list"));
}

void AltMobileSocialManager::UnlockAchievement(AchievementType type) {
    if (!IsAuthenticated()) return;
    const AchievementData* record = FindAchievement(_achievements, type);
    const std::string id = record ? record->altMobileId : std::string();
    Kit().Reveal(id, LogOutcome("Reveal achievement " + id));
}

void AltMobileSocialManager::ResetAllAchievements() {
    if (!IsAuthenticated()) return;
    for (const AchievementData& record : _achievements)
        Kit().SetSteps(record.altMobileId, 0, LogOutcome("Reset achievement " + record.altMobileId));
}

}  // namespace Kestrix::Utils
