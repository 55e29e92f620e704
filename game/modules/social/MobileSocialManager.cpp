#include "game/modules/social/MobileSocialManager.hpp"

#include <utility>

#include "engine/core/App.hpp"
#include "engine/social/SocialPlatforms.hpp"
#include "game/modules/social/SimpleSocialManagers.hpp"

namespace Kestrix::Utils {
namespace {

engine::social::SocialInterface& Social() {
    return *engine::social::Platforms().socialInterface;
}

engine::social::MobileGamesPlugin& Plugin() {
    return *engine::social::Platforms().mobilePlugin;
}

bool OnApplePlayer() {
    const engine::RuntimePlatform platform = engine::App::Current().application().platform;
    return platform == engine::RuntimePlatform::IPhonePlayer ||
           platform == engine::RuntimePlatform::OSXPlayer;
}

}  // namespace

void MobileSocialManager::Auth(const std::vector<LeaderboardData>& leaderboards,
                               const std::vector<AchievementData>& achievements,
                               AchievementCallback callbackSuccess, AchievementCallback callbackError) {
    _achievements = achievements;
    _leaderboards = leaderboards;
    _callbackSuccess = std::move(callbackSuccess);
    _callbackError = std::move(callbackError);
    if (!Plugin().SupportsDevice()) return Finish(false);
    Plugin().InitializeAndActivate(true);
    if (Social().LocalUserAuthenticated()) return Finish(true);
    const engine::Ref<MobileSocialManager> self(this);
    Social().Authenticate([self](bool success) {
        if (self) self->OnAuthenticated(success);
    });
}

void MobileSocialManager::OnAuthenticated(bool success) {
    if (!success || !OnApplePlayer()) return Finish(success);
    const engine::Ref<MobileSocialManager> self(this);
    Social().LoadAchievements([self](std::vector<std::string> ids) {
        if (!self) return;
        self->localAchievements_.clear();
        for (const std::string& id : ids) self->localAchievements_[id] = true;
        for (const AchievementData& record : self->_achievements)
            self->localAchievements_.try_emplace(record.iosId, false);
        self->Finish(true);
    });
}

void MobileSocialManager::Finish(bool success) {
    const AchievementCallback onSuccess = std::exchange(_callbackSuccess, nullptr);
    const AchievementCallback onError = std::exchange(_callbackError, nullptr);
    isInitialized = true;
    Report(success ? onSuccess : onError);
}

bool MobileSocialManager::IsAuthenticated() const {
    return Social().LocalUserAuthenticated();
}

void MobileSocialManager::ShowAchievementsUI() {
    Social().ShowAchievementsUI();
}

void MobileSocialManager::ShowLeaderboardsUI() {
    Plugin().ShowLeaderboardUI();
}

void MobileSocialManager::UpdateScore(LeaderboardType type, int score) {
    if (const LeaderboardData* board = FindLeaderboardOrWarn(_leaderboards, type))
        Plugin().ReportScore(board->mobilePlatformId, score);
}

void MobileSocialManager::ReportAchievement(AchievementType type, float progress,
                                            AchievementCallback callbackSuccess,
                                            AchievementCallback callbackError) {
    if (!IsAuthenticated()) return;
    const AchievementData* record = FindAchievement(_achievements, type);
    if (!record || record->mobilePlatformId.empty()) return;
    Social().ReportProgress(
        record->mobilePlatformId, progress,
        [callbackSuccess = std::move(callbackSuccess), callbackError = std::move(callbackError)](
            bool success) { Report(success ? callbackSuccess : callbackError); });
}

}  // namespace Kestrix::Utils
