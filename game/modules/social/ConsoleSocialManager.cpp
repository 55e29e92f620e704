#include "game/modules/social/ConsoleSocialManager.hpp"

#include <utility>

#include "engine/core/Log.hpp"
#include "engine/social/SocialPlatforms.hpp"
#include "engine/tasks/Waits.hpp"

namespace Kestrix::Utils {

void DispatchPlatformQueue::Start() {
    engine::LogInfo("DispatchPlatformTaskQueue: nothing to dispatch");
}

void ConsoleSocialManager::Auth(const std::vector<LeaderboardData>&,
                                const std::vector<AchievementData>& achievements,
                                AchievementCallback callbackSuccess, AchievementCallback callbackError) {
    _achievements = achievements;
    _callbackSuccess = std::move(callbackSuccess);
    _callbackError = std::move(callbackError);
    AuthAsync().Forget();
}

void ConsoleSocialManager::InitializeRuntime() {
    if (_isInitializeRuntime) return;
    if (!DispatchPlatformObject) {
        engine::SceneObject& dispatcher = engine::SceneObject::Create("DispatchPlatformObject");
        dispatcher.AddComponent<DispatchPlatformQueue>();
        engine::DontDestroyOnLoad(dispatcher);
        DispatchPlatformObject = engine::Ref<engine::SceneObject>(&dispatcher);
    }
    _isInitializeRuntime = engine::social::Platforms().console->Start();
}

engine::Task<> ConsoleSocialManager::AuthAsync() {
    const engine::Ref<ConsoleSocialManager> self(this);
    engine::LogInfo("Console services: starting the runtime");
    InitializeRuntime();
    engine::LogInfo(std::string("Console services: runtime ") +
                    (_isInitializeRuntime ? "started" : "not started"));
    if (_isInitializeRuntime) {
        _userManager = std::make_unique<Console::UserManager>();
        _userManager->InitializeAndAddUser(
            [this] {
                _userLoginIn = true;
                InitializeSaveGames();
                _multiplayerManager =
                    std::make_unique<Console::ConsoleMultiplayerActivityLogic>(*_userManager, true);
                _multiplayerManager->Initialize();
            },
            [this] {
                _saveManager.reset();
                _userLoginIn = false;
                m_InitializedSaveGames = false;
            },
            [this] {
                signInFailed_ = true;
                _userLoginIn = false;
            });
        engine::Wait signedIn = engine::WaitUntil([this] { return m_InitializedSaveGames || signInFailed_; });
        co_await signedIn;
        if (!self) co_return;
        engine::LogInfo(std::string("Console services: save games ") +
                        (m_InitializedSaveGames ? "ready" : "not ready") + ", sign-in " +
                        (signInFailed_ ? "failed" : "done"));
    }
    _isInitialized = _isInitializeRuntime && _userLoginIn;
    engine::LogInfo(std::string("Console services: ") + (_isInitialized ? "signed in" : "not signed in"));
    const AchievementCallback onSuccess = std::exchange(_callbackSuccess, nullptr);
    const AchievementCallback onError = std::exchange(_callbackError, nullptr);
    Report(_isInitialized ? onSuccess : onError);
}

void ConsoleSocialManager::InitializeSaveGames() {
    m_InitializedSaveGames = false;
    _saveManager = std::make_unique<Console::SaveManager>();
    const engine::Ref<ConsoleSocialManager> self(this);
    [](engine::Ref<ConsoleSocialManager> manager) -> engine::Task<> {
        const int32_t container = co_await manager->_saveManager->GetOrCreateContainer();
        if (!manager) co_return;
        engine::LogInfo("Console services: save container " + std::to_string(container));
        manager->m_InitializedSaveGames = true;
    }(self)
                                                         .Forget();
}

void ConsoleSocialManager::CleanupAll() {
    if (_userManager) _userManager->Cleanup();
    _userManager.reset();
    if (_multiplayerManager) _multiplayerManager->Cleanup();
    _multiplayerManager.reset();
    _saveManager.reset();
    _userLoginIn = false;
    m_InitializedSaveGames = false;
}

void ConsoleSocialManager::LogMissing(AchievementType type) const {
    const AchievementData* record = FindAchievement(_achievements, type);
    if (!record || record->consoleId.empty())
        engine::LogInfo("Not found achievement with type: " + engine::EnumName(type));
}

void ConsoleSocialManager::ReportAchievement(AchievementType type, float, AchievementCallback,
                                             AchievementCallback) {
    LogMissing(type);
}

void ConsoleSocialManager::ResetAllAchievements() {
    for (const auto& entry : engine::EnumEntries<AchievementType>())
        if (entry.value != AchievementType::NONE) LogMissing(entry.value);
}

void ConsoleSocialManager::ShowLeaderboardsUI(LeaderboardType, LeaderboardResultCallback callback) {
    if (!_userManager || _leadboardRequestInProgress) return;
    _leaderboardRequestCallback = std::move(callback);
    _leadboardRequestInProgress = true;
    if (_leaderboardRequestCallback) _leaderboardRequestCallback({});
}

Console::PvpMatchResult ConsoleSocialManager::MatchResultOf(const MatchPlayerInfo& info, PvPModeType mode,
                                                            bool isWinner) {
    return Console::PvpMatchResult{info.Kills, engine::EnumName(mode), isWinner};
}

void ConsoleSocialManager::OnFinishMatch(const MatchPlayerInfo& matchPlayerInfo, PvPModeType mode,
                                         bool isWinner) {
    if (!_userManager) return;
    engine::LogInfo("Console services: match event " +
                    MatchResultOf(matchPlayerInfo, mode, isWinner).ToEventJson());
}

void ConsoleSocialManager::RenameFileData(const std::string&, const std::string&) {
    engine::LogInfo("Not supported rename");
}

void ConsoleSocialManager::SendInvite(const std::string& roomName, const std::string& region) {
    if (_multiplayerManager && _multiplayerManager->HasMultiplayerPrivileges())
        _multiplayerManager->SendInvitesToFriends(roomName + ":" + region);
}

bool ConsoleSocialManager::HasCommunicationPrivileges() const {
    return _multiplayerManager ? _multiplayerManager->CheckCommunicationPrivileges() : true;
}

}  // namespace Kestrix::Utils
