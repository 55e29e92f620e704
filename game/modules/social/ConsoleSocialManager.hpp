#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Task.hpp"
#include "game/modules/social/ConsoleServices.hpp"
#include "game/modules/social/ISocialManager.hpp"

namespace Kestrix::Utils {

// Keeps the console runtime's task queue dispatched; the queue has nothing to dispatch here.
class DispatchPlatformQueue final : public engine::Behaviour {
protected:
    void Start() override;
};

// The console's game services. Its sign-in starts the runtime, adds the user and makes the save
// containers and the activity logic; on a runtime that never starts it ends with the error callback.
class ConsoleSocialManager final : public SocialManagerBase {
public:
    const std::string ServiceToken = "ERROR!";

    bool IsInitialized() const override { return _isInitialized; }
    void Auth(const std::vector<LeaderboardData>& leaderboards,
              const std::vector<AchievementData>& achievements, AchievementCallback callbackSuccess,
              AchievementCallback callbackError) override;
    bool IsAuthenticated() const override { return _userLoginIn; }
    void UnlockAchievement(AchievementType type) override {
        ReportAchievement(type, 100.0f, nullptr, nullptr);
    }
    void ReportAchievement(AchievementType type, float progress, AchievementCallback, AchievementCallback);
    void ResetAllAchievements() override;
    // Answers an empty list once, for the first request after a user manager exists.
    void ShowLeaderboardsUI(LeaderboardType type, LeaderboardResultCallback callback) override;
    // Builds the match result for the console's match event; nothing is sent.
    void OnFinishMatch(const MatchPlayerInfo& matchPlayerInfo, PvPModeType mode, bool isWinner) override;

    void SaveData(const std::string&, const std::string&) {}
    void SaveData(const std::string&, const std::vector<uint8_t>&) {}
    engine::Task<std::string> LoadData(const std::string&, int32_t) { co_return std::string(); }
    engine::Task<std::vector<uint8_t>> LoadDataBytes(const std::string&, int32_t) {
        co_return std::vector<uint8_t>();
    }
    bool ExistFile(const std::string&) const { return false; }
    void RenameFileData(const std::string& source, const std::string& to);
    // "room:region" to the friends, with a multiplayer logic and its privileges.
    void SendInvite(const std::string& roomName, const std::string& region);
    bool HasCommunicationPrivileges() const;
    void OnSuspend() { CleanupAll(); }

    Console::ConsoleMultiplayerActivityLogic* MultiplayerManager() const { return _multiplayerManager.get(); }
    static Console::PvpMatchResult MatchResultOf(const MatchPlayerInfo& info, PvPModeType mode,
                                                 bool isWinner);

protected:
    void OnDestroy() override { CleanupAll(); }

private:
    engine::Task<> AuthAsync();
    void InitializeRuntime();
    void InitializeSaveGames();
    void CleanupAll();
    void LogMissing(AchievementType type) const;

    std::vector<AchievementData> _achievements;
    AchievementCallback _callbackSuccess;
    AchievementCallback _callbackError;
    bool _isInitializeRuntime = false;
    bool _isInitialized = false;
    bool _userLoginIn = false;
    bool m_InitializedSaveGames = false;
    bool _leadboardRequestInProgress = false;
    bool signInFailed_ = false;
    engine::Ref<engine::SceneObject> DispatchPlatformObject;
    std::unique_ptr<Console::UserManager> _userManager;
    std::unique_ptr<Console::SaveManager> _saveManager;
    std::unique_ptr<Console::ConsoleMultiplayerActivityLogic> _multiplayerManager;
    LeaderboardResultCallback _leaderboardRequestCallback;
};

}  // namespace Kestrix::Utils
